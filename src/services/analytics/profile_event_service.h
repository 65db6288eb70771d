#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/routine.h"
#include "services/analytics/chapter_reporter.h"

namespace zarn::services {

/// A named value, sent in its text form. An empty optional is left out of the event.
struct EventParameter {
    template <class T>
    EventParameter(std::string_view name, const T& value) : name(name), text(ToText(value)) {}
    template <class T>
    EventParameter(std::string_view name, const std::optional<T>& value) : name(name) {
        if (value) text = ToText(*value);
    }

    std::string name;
    std::optional<std::string> text;
};

/// Reports what the player does to our own statistics server, one request an event. An event that fails is lost.
class ProfileEventService final : public ChapterReporter {
public:
    static constexpr std::string_view APP_LAUNCH = "appLaunch";
    static constexpr std::string_view TUTORIAL_EVENT = "tutorial";
    static constexpr std::string_view ENTER_BATTLE = "enterBattle";
    static constexpr std::string_view STAGE_CLEARED = "stageCleared";
    static constexpr std::string_view REWARDED_VIDEO = "rewardedVideo";
    static constexpr std::string_view EVENT_PARAM = "eventParam";

    /// `FireProfileEventAsync("AbilityChoice", {{"Sample", offered}, {"Choice", 7}})`
    RoutineHandle FireProfileEventAsync(std::string_view eventType, const std::vector<EventParameter>& parameters = {});
    /// With the device's model and system, and our version.
    void FireAppLaunch();

    void OnChapterStarted(const model::SceneData&, const config::BaseChapterDef&, const ChapterStartParams&) override;
    void OnChapterResumed(int stage, const config::BaseChapterDef&) override;

private:
    void ReportStageCleared(int stage, const std::string& stagePrefabName) override;
};

}  // namespace zarn::services
