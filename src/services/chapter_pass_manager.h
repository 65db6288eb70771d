#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/chapter_start_params.h"

namespace zarn::config {
class BaseChapterDef;
class BaseChapterStagesDef;
}  // namespace zarn::config

namespace zarn::model {
struct SceneData;
}

namespace zarn::services {

/// Follows the player through a chapter.
class IChapterPassListener {
public:
    virtual ~IChapterPassListener() = default;

    virtual void OnChapterStarted(const model::SceneData& sceneData, const config::BaseChapterDef& chapterDef,
                                  const ChapterStartParams& params) = 0;
    virtual void OnChapterResumed(int stage, const config::BaseChapterDef& chapterDef) = 0;
    virtual void OnStageCleared(const config::BaseChapterStagesDef& stagesDef, int stage,
                                const std::string& stagePrefabName) = 0;
};

/// Passes a chapter's progress on to its listeners, in the order they were added. One that throws is reported, and the
/// others are still told.
class ChapterPassManager final : public Object {
public:
    /// The listener must be an `Object`; it drops out when it is destroyed.
    void AddListener(IChapterPassListener& listener) { listeners_.emplace_back(listener); }
    void RemoveListener(const IChapterPassListener& listener);

    void OnChapterStartOrRestore(const model::SceneData& sceneData, const config::BaseChapterDef& chapterDef,
                                 const ChapterStartParams& params);
    void OnStageCleared(const config::BaseChapterStagesDef& stagesDef, int stage, const std::string& stagePrefabName);

private:
    void Broadcast(const std::function<void(IChapterPassListener&)>& tell);

    std::vector<Ref<IChapterPassListener>> listeners_;
};

}  // namespace zarn::services
