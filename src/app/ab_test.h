#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/resources/ab_test_resource.h"
#include "engine/core/component.h"
#include "foundation/timing/date_time_utils.h"

namespace zarn::app {

enum class ABEvent { AppInit, TestChanged };

/// One experiment of ours: the settings that each of its groups plays with.
class ABTest {
public:
    virtual ~ABTest() = default;

    /// The local time when the first test was made; a test that ended before it takes no part.
    static DateTime AppStartTime();

    virtual std::string Name() const = 0;
    std::string ToString() const { return Name(); }
    /// `eventArg` is the group left behind, for `TestChanged`.
    virtual void HandleEvent(ABEvent event, const std::optional<config::ABTestGroup>& eventArg) = 0;
    virtual void SetDefaultSettings() = 0;

    /// A row is attached, it is enabled, and it has not ended. When it starts is not asked.
    bool Valid() const;

    /// The key that equals `groupName` in any letter case; null for an empty name or none.
    template <class Settings>
    static const Settings* GetData(const std::map<std::string, Settings>& groupData, std::string_view groupName);

    std::optional<config::ABTestResource> resource;
};

/// A test that changes settings: `_default_` holds the ones for the idle group and for groups without their own.
template <class Settings>
class AbstractSettingsTest : public ABTest {
public:
    static constexpr const char* kDefaultGroup = "_default_";

    virtual const std::map<std::string, Settings>& GroupData() const = 0;
    virtual void UpdateSettings(const Settings& settings) = 0;

    void HandleEvent(ABEvent event, const std::optional<config::ABTestGroup>& eventArg) override;
    void SetDefaultSettings() override;

private:
    void Apply(const std::optional<config::ABTestGroup>& to);
    void Switch(const std::optional<config::ABTestGroup>& from, const std::optional<config::ABTestGroup>& to);
    bool IsMine(const std::optional<config::ABTestGroup>& group) const {
        return group && !group->IsIdle() && group->IsTestName(Name());
    }
    void Log(std::string_view text) const;
};

/// Makes its test. The service takes those of its enabled children, in order.
class ABTestComponent : public Component {
public:
    virtual std::unique_ptr<ABTest> GetTest() const = 0;
};

struct InitialHeroSelectionSettings {
    bool selectionEnabled = true;
    int initialHeroId = 1;
};

/// Which hero a new player starts with.
class InitialHeroSelection final : public AbstractSettingsTest<InitialHeroSelectionSettings> {
public:
    std::string Name() const override { return "initial_hero_select_2"; }
    const std::map<std::string, InitialHeroSelectionSettings>& GroupData() const override;
    void UpdateSettings(const InitialHeroSelectionSettings& settings) override;
};

struct StartModePrioritySettings {
    bool campaignModePriority = false;
    int runnerLevelAccess = 1;
    int runnerPlayPrice = 20;
};

/// Whether a new player is led to the campaign or to the races. It only reports so far.
class StartModePriority final : public AbstractSettingsTest<StartModePrioritySettings> {
public:
    std::string Name() const override { return "start_mode_priority"; }
    const std::map<std::string, StartModePrioritySettings>& GroupData() const override;
    void UpdateSettings(const StartModePrioritySettings& settings) override;
};

class InitialHeroSelectionComponent final : public ABTestComponent {
public:
    std::unique_ptr<ABTest> GetTest() const override { return std::make_unique<InitialHeroSelection>(); }
};

class StartModePriorityComponent final : public ABTestComponent {
public:
    std::unique_ptr<ABTest> GetTest() const override { return std::make_unique<StartModePriority>(); }
};

/// Reads a table's date: one without a zone of its own is at `GameSettings::AB_UTC_OFFSET`. Nothing when it can't.
std::optional<DateTime> ParseABTestDate(std::string_view text);

}  // namespace zarn::app
