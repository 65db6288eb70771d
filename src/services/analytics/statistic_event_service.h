#pragma once

#include "services/analytics/chapter_reporter.h"

namespace zarn::services {

/// Sends the analytics events of battles, stages and the tutorial.
class StatisticEventService final : public ChapterReporter {
public:
    void OnChapterStarted(const model::SceneData&, const config::BaseChapterDef&,
                          const ChapterStartParams& params) override;
    void OnChapterResumed(int stage, const config::BaseChapterDef&) override;
    /// The interface's tutorial calls this when its last step is done.
    void OnTutorialCompleted();

private:
    void ReportStageCleared(int stage, const std::string&) override;
};

}  // namespace zarn::services
