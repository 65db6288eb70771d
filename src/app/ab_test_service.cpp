/*
 * Picks a test group for a new player and keeps the tests' settings in step with the group in the
 * profile. Init builds the tests from the components and their table rows, enrols the profile if
 * it has no group, and broadcasts AppInit. OnSync later compares the profile's group with
 * `enrollGroup_`, the last one acted on, and broadcasts TestChanged when they differ. The tests
 * read the new group from the profile themselves, so it must be stored there before a broadcast.
 */
#include "app/ab_test_service.h"

#include "config/resources/data_provider.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/localization.h"
#include "engine/core/random_source.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/network_utils.h"
#include "model/profile/user_profile.h"
#include "services/platform/abstract_platform_dependent.h"

namespace zarn::app {
namespace {

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> parts;
    for (const std::string& part : Split(text, ";,", EmptyPieces::Drop)) {
        if (!IsBlank(part)) parts.emplace_back(Trim(part));
    }
    return parts;
}

std::string State(bool on) {
    return on ? "True" : "False";
}

}  // namespace

void ABTestService::Prepare(config::ABTestResource& row) {
    row.groups = SplitList(row.groupInfo);
    row.langs = SplitList(row.langFilter);
    row.platforms.clear();
    for (const std::string& platform : SplitList(row.platformFilter)) {
        // Entries that are not whole numbers are left out. An empty list means that Qualifies does
        // not filter by platform.
        if (const auto id = TryParse<int>(platform)) row.platforms.push_back(*id);
    }
    row.startDateTime = ParseABTestDate(row.startDate).value_or(DateTime{});
    // A date that can't be read becomes the clock's zero, which lies before the app start, so
    // Valid turns the test down.
    row.endDateTime = ParseABTestDate(row.endDate).value_or(DateTime{});
}

void ABTestService::Init() {
    GameRegister::Set<ABTestService>(*this);
    random_.seed(RandomSource::FreshSeed());
    abTests_.clear();
    abTestDict_.clear();
    const bool active = IsActiveAndEnabled();
    Console::Log("ABTestService Init: isActiveAndEnabled=" + State(active));
    if (!active) return;

    std::map<std::string, config::ABTestResource, std::less<>> rows;
    for (config::ABTestResource row : config::DataProvider::Instance().ABTestResources) {
        Prepare(row);
        if (!rows.emplace(row.name, row).second) throw Error("Test resource '" + row.name + "' is listed twice");
    }
    for (const ABTestComponent* component : Node().FindAllInChildren<ABTestComponent>()) {
        std::unique_ptr<ABTest> test = component->GetTest();
        const auto row = rows.find(test->Name());
        if (row == rows.end()) throw Error("Test resource '" + test->Name() + "' not exists");
        test->resource = row->second;
        // A test that is off or over is dropped here: GetABTest won't find it and no event reaches
        // it, so not even its defaults are set.
        if (!test->Valid()) continue;
        // The plain pointer is taken before the move, which empties `test` but leaves the object
        // where it is; `abTests_` owns it.
        abTestDict_[test->Name()] = test.get();
        abTests_.push_back(std::move(test));
    }
    // Enrolment comes first because the tests read the profile's group while they handle AppInit.
    EnrollToTest();
    BroadcastEvent(ABEvent::AppInit, std::nullopt);
}

void ABTestService::EnrollToTest() {
    Console::Log("ABTestService EnrollToTest: isActiveAndEnabled=" + State(IsActiveAndEnabled()));
    if (!IsActiveAndEnabled()) return;
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    enrollGroup_ = profile.abGroup;
    Console::Log("ABTestService EnrollToTest: group=" + config::ABTestGroup::SerializeToString(enrollGroup_) +
                 " idle=" + State(enrollGroup_ && enrollGroup_->IsIdle()));
    // Idle is a group too: a player who was once left out is not drawn again.
    if (profile.abGroup) return;

    std::vector<ABTest*> qualified;
    for (const auto& test : abTests_) {
        if (Qualifies(*test)) qualified.push_back(test.get());
    }
    config::ABTestGroup group = config::ABTestGroup::Idle();
    if (!qualified.empty()) {
        // One test is picked, evenly. If its draw fails the player stays idle, and the other
        // qualified tests are not tried.
        ABTest& test =
            *qualified[qualified.size() == 1 ? 0
                                             : std::uniform_int_distribution<size_t>(0, qualified.size() - 1)(random_)];
        const double draw = std::uniform_real_distribution<double>(0, 1)(random_);
        if (Application::IsDevelopmentBuild())
            Console::Log("[ab." + test.Name() + "] chance " + std::to_string(std::trunc(draw * 1000) / 1000) + " vs " +
                         std::to_string(test.resource->enrollRatio));
        // The draw starts at 0 and the comparison is strict, so a ratio of 0 enrols nobody and
        // 0.25 about one player in four.
        if (draw < test.resource->enrollRatio && !test.resource->groups.empty()) {
            const auto& groups = test.resource->groups;
            group = {test.Name(), groups[std::uniform_int_distribution<size_t>(0, groups.size() - 1)(random_)]};
        }
    }
    Console::Log("ABTestService EnrollToTest: " + group.SerializeToString());
    if (Application::IsDevelopmentBuild())
        Console::Log("ABTestService.EnrollToTest: '" + group.SerializeToString() + "' group selected");
    // Both copies are set together, so that OnSync does not take this enrolment for a change made
    // by the server.
    enrollGroup_ = group;
    profile.abGroup = group;
    GameRegister::Get<controllers::UserProfileDao>().Persist();
}

// The row is read at once, so it must be attached already; Init sees to that. A filter that is
// empty lets the player through.
bool ABTestService::Qualifies(const ABTest& test) const {
    const config::ABTestResource& row = *test.resource;
    if (!test.Valid() || !row.IsClient()) return false;
    if (!row.sinceVersion.empty() && NetworkUtils::versionFromString(GameSettings::PROTOCOL_VERSION) <
                                         NetworkUtils::versionFromString(row.sinceVersion))
        return false;
    if (!row.platforms.empty()) {
        const int platform = GameRegister::Get<services::AbstractPlatformDependent>().GetTruePlatformId();
        if (std::ranges::find(row.platforms, platform) == row.platforms.end()) return false;
    }
    if (row.langs.empty()) return true;
    std::string code = Localization::CurrentLanguageCode();
    if (code.empty()) code = "en";
    const std::string language = Localization::CurrentLanguage();
    // The filter may give a language by name or by code, in any letter case.
    return std::ranges::any_of(row.langs, [&](const std::string& lang) {
        return EqualsIgnoreCase(lang, language) || EqualsIgnoreCase(lang, code);
    });
}

void ABTestService::BroadcastEvent(ABEvent event, const std::optional<config::ABTestGroup>& eventArg) {
    Console::Log(std::string("ABTestService BroadcastEvent ") +
                 (event == ABEvent::AppInit ? "AppInit" : "TestChanged") + " " +
                 config::ABTestGroup::SerializeToString(eventArg));
    for (const auto& test : abTests_) test->HandleEvent(event, eventArg);
}

void ABTestService::OnSync() {
    if (!IsActiveAndEnabled()) return;
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    if (!profile.abGroup) {
        Console::LogWarning("ABTestService.OnSync: group is null, changed to Idle");
        profile.abGroup = config::ABTestGroup::Idle();
        GameRegister::Get<controllers::UserProfileDao>().Persist();
    } else if (!Exists(profile.abGroup)) {
        // An unknown group is only reported here. The change below still goes out, and a test that
        // was left returns to its defaults.
        Console::LogWarning("ABTestService.OnSync: group '" + profile.abGroup->SerializeToString() +
                            "' is unknown to me");
    }
    if (profile.abGroup != enrollGroup_) {
        // Copied before it is overwritten, because the tests need the group left behind: going
        // from DRK of the hero test to idle resets the hero.
        const std::optional<config::ABTestGroup> old = enrollGroup_;
        enrollGroup_ = profile.abGroup;
        if (Application::IsDevelopmentBuild())
            Console::Log("ABTestService.OnSync: group change '" + config::ABTestGroup::SerializeToString(old) +
                         "' -> '" + config::ABTestGroup::SerializeToString(enrollGroup_) + "'");
        BroadcastEvent(ABEvent::TestChanged, old);
    } else if (Application::IsDevelopmentBuild()) {
        Console::Log("ABTestService.OnSync: is same group '" + config::ABTestGroup::SerializeToString(enrollGroup_) +
                     "'");
    }
}

bool ABTestService::Exists(const std::optional<config::ABTestGroup>& group) const {
    if (!group) return false;
    if (group->testName.empty()) return true;
    const ABTest* test = GetABTest(group->testName);
    return test && test->resource->IndexOfGroup(group->name) >= 0;
}

ABTest* ABTestService::GetABTest(std::string_view name) const {
    const auto found = abTestDict_.find(name);
    // The pointer is good until the next Init, which destroys the tests.
    return found == abTestDict_.end() ? nullptr : found->second;
}

}  // namespace zarn::app
