/*
 * Decides which settings each experiment puts in force for the player, and reads the dates of the
 * experiment table. HandleEvent is the entry: it takes the group from the UserProfile in
 * GameRegister, treats membership of another test as idle, and passes it to Apply at start or to
 * Switch later. These lead to UpdateSettings with the row that GetData finds or with the
 * `_default_` row. A test needs its resource attached before the event, or Valid turns it down.
 */
#include "app/ab_test.h"

#include <regex>

#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"

namespace zarn::app {
namespace {

/// "+0300" or "-01:30" as minutes east of UTC.
std::optional<int> OffsetMinutes(std::string_view zone) {
    if (zone == "Z" || zone == "z") return 0;
    std::string digits;
    for (char c : zone.substr(1)) {
        if (c != ':') digits += c;
    }
    if (digits.size() != 4 || !std::ranges::all_of(digits, ::isdigit)) return std::nullopt;
    // Hours and minutes take two digits each: "-01:30" gives the digits 0130, so 1 * 60 + 30 = 90,
    // returned as -90.
    const int minutes = std::stoi(digits.substr(0, 2)) * 60 + std::stoi(digits.substr(2));
    return zone[0] == '-' ? -minutes : minutes;
}

// The whole text must match. A missing time counts as midnight and a missing zone as UTC, and the
// result is in UTC: "2024-03-05 12:00+0300" has an offset of 180 minutes and becomes 09:00.
std::optional<DateTime> ParseWithZone(const std::string& text) {
    static const std::regex kPattern(
        R"((\d{4})-(\d{1,2})-(\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*(Z|z|[+-]\d{2}:?\d{2})?)");
    std::smatch match;
    if (!std::regex_match(text, match, kPattern)) return std::nullopt;
    const auto number = [&](int group) { return match[group].matched ? std::stoi(match[group].str()) : 0; };
    const std::chrono::year_month_day day{std::chrono::year(number(1)), std::chrono::month(number(2)),
                                          std::chrono::day(number(3))};
    if (!day.ok()) return std::nullopt;
    const std::optional<int> offset = match[7].matched ? OffsetMinutes(match[7].str()) : 0;
    if (!offset) return std::nullopt;
    const auto time = std::chrono::sys_days(day) + std::chrono::hours(number(4)) + std::chrono::minutes(number(5)) +
                      std::chrono::seconds(number(6)) - std::chrono::minutes(*offset);
    return std::chrono::time_point_cast<std::chrono::milliseconds>(time);
}

}  // namespace

std::optional<DateTime> ParseABTestDate(std::string_view text) {
    const std::string trimmed(Trim(text));
    static const std::regex kZoned(R"(.+[\+\-]\d+$)");
    const bool zoned =
        std::regex_match(trimmed, kZoned) || (!trimmed.empty() && (trimmed.back() == 'Z' || trimmed.back() == 'z'));
    const std::string withZone = zoned ? trimmed : trimmed + std::string(GameSettings::AB_UTC_OFFSET);
    if (std::optional<DateTime> parsed = ParseWithZone(withZone)) return parsed;
    Console::LogError("Date string '" + withZone + "' parse error: not a date and time");
    // The second try leaves out the appended offset, so text whose zone the check above does not
    // recognise, such as one ending in "+03:30", can still be read.
    return ParseWithZone(trimmed);
}

// The static is set by the first call and then kept, so a test that ends while the app runs stays
// valid until the next launch.
DateTime ABTest::AppStartTime() {
    static const DateTime kStart = DateTimeUtils::UtcNow();
    return kStart;
}

bool ABTest::Valid() const {
    return resource && resource->enabled && resource->endDateTime > AppStartTime();
}

template <class Settings>
const Settings* ABTest::GetData(const std::map<std::string, Settings>& groupData, std::string_view groupName) {
    if (groupName.empty()) return nullptr;
    // Keys are compared without regard to case, which the map's own lookup can't do, so this walks
    // it. The pointer returned leads into `groupData`, which must outlive it.
    for (const auto& [key, settings] : groupData) {
        if (EqualsIgnoreCase(key, groupName)) return &settings;
    }
    return nullptr;
}

template <class Settings>
void AbstractSettingsTest<Settings>::Log(std::string_view text) const {
    if (Application::IsDevelopmentBuild()) Console::Log("[ab." + Name() + "] " + std::string(text));
}

template <class Settings>
void AbstractSettingsTest<Settings>::HandleEvent(ABEvent event, const std::optional<config::ABTestGroup>& eventArg) {
    Console::Log(Name() + " HandleEvent: Valid=" + (Valid() ? "True" : "False"));
    if (!Valid()) return;
    std::optional<config::ABTestGroup> to = GameRegister::Get<model::UserProfile>().abGroup;
    if (to && !to->IsIdle() && !to->IsTestName(Name())) {
        Log("enrolled in [" + to->testName + "]");
        to = config::ABTestGroup::Idle();
    }
    // At start the settings are set whatever the group is; later, just a change of group has an
    // effect.
    event == ABEvent::AppInit ? Apply(to) : Switch(eventArg, to);
}

template <class Settings>
void AbstractSettingsTest<Settings>::Apply(const std::optional<config::ABTestGroup>& to) {
    Console::Log(Name() + " UpdateSettings " + config::ABTestGroup::SerializeToString(to));
    if (to && !to->IsIdle()) {
        if (const Settings* settings = GetData(GroupData(), to->name)) {
            Log("set " + to->name);
            // Returning here keeps the defaults below from overwriting the group's settings; null,
            // idle and unknown groups all reach them.
            return UpdateSettings(*settings);
        }
        Log("no settings found for " + to->name);
    }
    SetDefaultSettings();
}

template <class Settings>
void AbstractSettingsTest<Settings>::Switch(const std::optional<config::ABTestGroup>& from,
                                            const std::optional<config::ABTestGroup>& to) {
    const config::ABTestGroup before = from.value_or(config::ABTestGroup::Idle());
    const config::ABTestGroup after = to.value_or(config::ABTestGroup::Idle());
    if (before == after) return;
    // The order matters: going from DRK to LIV within this test applies LIV directly, while
    // leaving the test for idle reaches the reset below.
    if (IsMine(after)) return Apply(after);
    if (IsMine(before)) {
        Log("reset " + before.name);
        SetDefaultSettings();
    }
}

template <class Settings>
void AbstractSettingsTest<Settings>::SetDefaultSettings() {
    if (const auto found = GroupData().find(kDefaultGroup); found != GroupData().end()) {
        Log("set default");
        UpdateSettings(found->second);
    }
}

const std::map<std::string, InitialHeroSelectionSettings>& InitialHeroSelection::GroupData() const {
    // The map is static, so the references and pointers handed out stay good. A profile group
    // "liv" finds LIV and gives hero 2.
    static const std::map<std::string, InitialHeroSelectionSettings> kGroups{
        {"DRK", {true, 1}}, {"LIV", {true, 2}}, {"NONE", {false, 1}}, {kDefaultGroup, {true, 1}}};
    return kGroups;
}

void InitialHeroSelection::UpdateSettings(const InitialHeroSelectionSettings& settings) {
    GameSettings::Current().InitialHeroId = settings.initialHeroId;
    if (Application::IsDevelopmentBuild())
        Console::Log("[ab." + Name() + "] settings updated initialHeroId=" + std::to_string(settings.initialHeroId));
}

const std::map<std::string, StartModePrioritySettings>& StartModePriority::GroupData() const {
    static const std::map<std::string, StartModePrioritySettings> kGroups{
        {"SC", {true, 5, 20}}, {"SR", {false, 1, 20}}, {kDefaultGroup, {false, 1, 20}}};
    return kGroups;
}

void StartModePriority::UpdateSettings(const StartModePrioritySettings& settings) {
    const auto& group = GameRegister::Get<model::UserProfile>().abGroup;
    Console::Log("[ab." + Name() + "] group=" + (group ? group->name : "") +
                 " campaignModePriority=" + (settings.campaignModePriority ? "True" : "False") +
                 " idle=" + (!group || group->IsIdle() ? "True" : "False"));
}

// The template bodies are in this file, so each settings type needs its own line here, or code
// elsewhere that uses its test fails to link.
template class AbstractSettingsTest<InitialHeroSelectionSettings>;
template class AbstractSettingsTest<StartModePrioritySettings>;

}  // namespace zarn::app
