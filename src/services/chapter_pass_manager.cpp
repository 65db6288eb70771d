/*
 * Spreads a chapter's progress to the registered listeners. The notifying methods wrap their
 * arguments in a function, and Broadcast calls it for one listener after another, each in its own
 * try block. A destroyed listener leaves an empty reference, which Broadcast skips and the next
 * RemoveListener clears away.
 */
#include "services/chapter_pass_manager.h"

#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/scene_data.h"

namespace zarn::services {

void ChapterPassManager::RemoveListener(const IChapterPassListener& listener) {
    std::erase_if(listeners_, [&](const auto& listed) { return !listed || listed.Get() == &listener; });
}

void ChapterPassManager::OnChapterStartOrRestore(const model::SceneData& sceneData,
                                                 const config::BaseChapterDef& chapterDef,
                                                 const ChapterStartParams& params) {
    Broadcast([&](IChapterPassListener& listener) {
        // A listener hears of a resume or of a start, not both.
        if (params.resumeFromSavePoint) {
            listener.OnChapterResumed(sceneData.stageProgress, chapterDef);
        } else {
            listener.OnChapterStarted(sceneData, chapterDef, params);
        }
    });
}

void ChapterPassManager::OnStageCleared(const config::BaseChapterStagesDef& stagesDef, int stage,
                                        const std::string& stagePrefabName) {
    Broadcast([&](IChapterPassListener& listener) { listener.OnStageCleared(stagesDef, stage, stagePrefabName); });
}

void ChapterPassManager::Broadcast(const std::function<void(IChapterPassListener&)>& tell) {
    // The loop runs over a copy, so a listener may add or remove listeners while it is being told.
    // Such a change counts from the next broadcast.
    for (const Ref<IChapterPassListener>& listener : std::vector(listeners_)) {
        try {
            if (listener) tell(*listener);
        } catch (const std::exception& e) {
            MobileLogger::logError(std::string("Chapter pass listener failed: ") + e.what(), e);
            DebugUtils::reportBug(e);
        }
    }
}

}  // namespace zarn::services
