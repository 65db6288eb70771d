/*
 * Registers each reporter with the chapter pass manager, drops cleared stages of the start and
 * tutorial types, and hands the others to the subclass. The chapter number is looked up anew on
 * each call.
 */
#include "services/analytics/chapter_reporter.h"

#include "config/combat/chapter_def.h"
#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"

namespace zarn::services {

ChapterReporter::ChapterReporter() {
    GameRegister::Get<ChapterPassManager>().AddListener(*this);
}

void ChapterReporter::OnStageCleared(const config::BaseChapterStagesDef& stagesDef, int stage,
                                     const std::string& stagePrefabName) {
    if (!stagesDef.IsMatchAnyType({config::StageType::Start, config::StageType::Tutorial}))
        ReportStageCleared(stage, stagePrefabName);
}

int ChapterReporter::GetChapterNumber() {
    const int sceneId = GameRegister::Get<model::UserProfile>().sceneData.sceneId;
    try {
        return GameRegister::Get<config::ResourceManager>().GetChapterById(sceneId).chapterNumber;
    } catch (const std::exception&) {
        // An exception from the lookup becomes 0, so the event that asked still goes out.
        return 0;
    }
}

}  // namespace zarn::services
