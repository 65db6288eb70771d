/*
 * Checks how A/B test dates are read and how InitialHeroSelection turns the profile's group into
 * the starting hero. The fixture gives the test an enabled resource that ends far in the future.
 * Its cases set the group with Join, send an event, and read InitialHeroId from the shared
 * GameSettings.
 */
#include "app/ab_test.h"

#include "controllers/tables/user_profile_dao.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using config::ABTestGroup;

DateTime Utc(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    using namespace std::chrono;
    return time_point_cast<milliseconds>(sys_days(std::chrono::year(year) / month / day) + hours(hour) +
                                         minutes(minute));
}

TEST(ABTestDate, WithoutAZoneItIsMoscowTime) {
    // Moscow is three hours ahead of UTC, so a bare 12:00 is 09:00 UTC, while 12:00 at -0230 is
    // 14:30 UTC. Outer spaces, a T between date and time, and missing seconds are all accepted.
    const std::pair<std::string_view, DateTime> cases[] = {
        {"2026-06-01 12:00:00", Utc(2026, 6, 1, 9)},
        {" 2026-06-01T12:00 ", Utc(2026, 6, 1, 9)},
        {"2026-06-01T12:00:00Z", Utc(2026, 6, 1, 12)},
        {"2026-06-01 12:00:00+0100", Utc(2026, 6, 1, 11)},
        {"2026-06-01 12:00:00-0230", Utc(2026, 6, 1, 14, 30)},
        // A day alone ends in what looks like an offset, so it is read as written.
        {"2026-06-01", Utc(2026, 6, 1, 0)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(app::ParseABTestDate(text), expected) << text;
}

class InitialHeroSelectionTest : public ConfigFixture {
protected:
    InitialHeroSelectionTest() {
        GameRegister::AddFactory<model::UserProfile>(controllers::UserProfileDao::CreateProfile);
        test.resource = config::ABTestResource{};
        test.resource->name = test.Name();
        test.resource->enabled = true;
        test.resource->endDateTime = Utc(2099, 1, 1, 0);
    }

    void Join(std::optional<ABTestGroup> group) { GameRegister::Get<model::UserProfile>().abGroup = std::move(group); }
    static int HeroId() { return GameSettings::Current().InitialHeroId; }

    app::InitialHeroSelection test;
};

TEST_F(InitialHeroSelectionTest, AGroupOfItsOwnChoosesTheHeroInAnyLetterCase) {
    Join(ABTestGroup{"initial_hero_select_2", "liv"});
    test.HandleEvent(app::ABEvent::AppInit, std::nullopt);
    EXPECT_EQ(HeroId(), 2);
}

TEST_F(InitialHeroSelectionTest, IdleAndForeignGroupsGetTheDefaults) {
    // The second group has the right variant under another test's name, so the variant alone must
    // not choose the hero.
    for (const std::optional<ABTestGroup>& group :
         {std::optional(ABTestGroup::Idle()), std::optional(ABTestGroup{"start_mode_priority", "LIV"}),
          std::optional<ABTestGroup>()}) {
        // Zero is not the default, so a 1 afterwards proves that the event wrote it in this very
        // pass.
        GameSettings::Current().InitialHeroId = 0;
        Join(group);
        test.HandleEvent(app::ABEvent::AppInit, std::nullopt);
        EXPECT_EQ(HeroId(), 1) << ABTestGroup::SerializeToString(group);
    }
}

TEST_F(InitialHeroSelectionTest, LeavingItsGroupResetsTheDefaultsAndTheSameGroupChangesNothing) {
    const ABTestGroup liv{"initial_hero_select_2", "LIV"};
    Join(liv);
    test.HandleEvent(app::ABEvent::AppInit, std::nullopt);
    ASSERT_EQ(HeroId(), 2);

    // The event carries the group the player was in before. Here the profile is still in it, so
    // hero 2 stays; after the move to Idle below, the same event brings back hero 1.
    test.HandleEvent(app::ABEvent::TestChanged, liv);
    EXPECT_EQ(HeroId(), 2);

    Join(ABTestGroup::Idle());
    test.HandleEvent(app::ABEvent::TestChanged, liv);
    EXPECT_EQ(HeroId(), 1);
}

TEST_F(InitialHeroSelectionTest, AnEndedTestDoesNothing) {
    test.resource->endDateTime = Utc(2020, 1, 1, 0);
    // Zero is neither the default 1 nor the group's hero 2, so finding it again shows that the
    // setting was left alone.
    GameSettings::Current().InitialHeroId = 0;
    Join(ABTestGroup{"initial_hero_select_2", "LIV"});
    test.HandleEvent(app::ABEvent::AppInit, std::nullopt);
    EXPECT_EQ(HeroId(), 0);
}

}  // namespace
}  // namespace zarn::test
