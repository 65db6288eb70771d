/*
 * Turns the callbacks of a chapter and the end of the tutorial into calls to StatisticEventsUtils,
 * adding the chapter number where the event has one. It holds no state of its own.
 */
#include "services/analytics/statistic_event_service.h"

#include "services/analytics/statistic_events_utils.h"

namespace zarn::services {

void StatisticEventService::OnChapterStarted(const model::SceneData&, const config::BaseChapterDef&,
                                             const ChapterStartParams& params) {
    // A start with the tutorial sends its own event in place of the battle's, so one start does
    // not count as both.
    if (params.startFromTutorial) {
        StatisticEventsUtils::SendTutorialBeginEvent();
    } else {
        StatisticEventsUtils::SendStartBattleEvent(GetChapterNumber());
    }
}

void StatisticEventService::OnChapterResumed(int stage, const config::BaseChapterDef&) {
    StatisticEventsUtils::SendResumeBattleEvent(GetChapterNumber(), stage);
}

void StatisticEventService::OnTutorialCompleted() {
    StatisticEventsUtils::SendTutorialCompleteEvent();
}

void StatisticEventService::ReportStageCleared(int stage, const std::string&) {
    StatisticEventsUtils::SendClearStageEvent(GetChapterNumber(), stage);
}

}  // namespace zarn::services
