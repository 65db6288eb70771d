#pragma once

#include "services/chapter_pass_manager.h"

namespace zarn::services {

/// The base of the services that report progress through a chapter. It listens from the moment it is made.
class ChapterReporter : public Object, public IChapterPassListener {
public:
    /// Leaves out the stages that have no fight of their own: the starting room and the tutorial.
    void OnStageCleared(const config::BaseChapterStagesDef& stagesDef, int stage,
                        const std::string& stagePrefabName) final;

protected:
    ChapterReporter();

    virtual void ReportStageCleared(int stage, const std::string& stagePrefabName) = 0;
    /// Of the profile's current scene; 0 when it has none.
    static int GetChapterNumber();
};

}  // namespace zarn::services
