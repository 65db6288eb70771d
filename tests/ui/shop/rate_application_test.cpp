/*
 * Checks which player level brings up the rating prompt next, and that the action handed to the
 * prompt runs once per request. The first test feeds the level rule directly with numbers. The
 * others open real popups from the menus, drive them by script and count the action's calls in a
 * captured local.
 */
#include "ui/shop/rate_application.h"

#include "engine/platform/preferences.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using ui::RateApplicationService;

TEST(RateApplicationService, ThePromptComesBackAtTheNextChosenLevel) {
    // The next level lies above both from and level: from 2 at level 1 gives 3, and from 10 at
    // level 16 gives 20. From 50 nothing is left, which gives -1.
    const struct {
        int from, level, next;
    } cases[] = {{2, 5, 6}, {2, 2, 3}, {10, 16, 20}, {40, 49, 50}, {50, 50, -1}, {50, 70, -1}, {2, 1, 3}};
    for (const auto& each : cases)
        EXPECT_EQ(RateApplicationService::NextShowLevel(each.from, each.level), each.next)
            << each.from << " " << each.level;
}

class RateIfNeedTest : public GameFixture {
protected:
    RateIfNeedTest() { StartAtMenus(); }
};

// The chapter's end hands its menu refresh to the prompt, so it must run whether or not the prompt shows.
TEST_F(RateIfNeedTest, TheCloseActionRunsWhenThereIsNoPromptAndAfterOne) {
    auto& service = GameRegister::Get<RateApplicationService>();
    int closed = 0;
    const Action count{Owner::Forever(), [&closed] { ++closed; }};

    Preferences::SetInt(RateApplicationService::kShowLevelKey, -1);
    service.RateIfNeed(count);
    EXPECT_EQ(closed, 1);

    // With 50 stored, no prompt is due yet, so the action runs inside the call.
    Preferences::SetInt(RateApplicationService::kShowLevelKey, 50);
    service.RateIfNeed(count);
    EXPECT_EQ(closed, 2);

    GameRegister::Get<model::UserProfile>().SetLevel(5);
    Preferences::SetInt(RateApplicationService::kShowLevelKey, 2);
    service.RateIfNeed(count);
    Run("until RatePopup/Never 3");
    EXPECT_EQ(closed, 2);
    // The next level is stored while the prompt is still open, before any answer: level 5 gives 6.
    EXPECT_EQ(Preferences::GetInt(RateApplicationService::kShowLevelKey), 6);
    Run("tap RatePopup/Never\ngone RatePopup/Never");
    EXPECT_EQ(closed, 3);
    // Never overwrites that 6 with -1, the value that kept the prompt away above.
    EXPECT_EQ(Preferences::GetInt(RateApplicationService::kShowLevelKey), -1);
}

// The button's popup is a window of its own: opening it over the prompt takes nothing from the prompt's close action.
TEST_F(RateIfNeedTest, TheButtonsPopupLeavesThePromptItsCloseAction) {
    auto& service = GameRegister::Get<RateApplicationService>();
    int closed = 0;
    GameRegister::Get<model::UserProfile>().SetLevel(5);
    service.RateIfNeed({Owner::Forever(), [&closed] { ++closed; }});
    Run("until RatePopup/Never 3");
    service.ShowRateAppRewardPopup();
    ui::MainMenu& menu = ui::AppMenu::Main();
    Run("wait 1\nexpect RatePopup/Title \"A gift for a rating\"");
    EXPECT_TRUE(menu.rateApplicationPopup->IsOpen() && menu.rateAppByRewardPopup->IsOpen());
    // Both windows answer to RatePopup in scripts, so the Never button tells them apart.
    EXPECT_TRUE(menu.rateApplicationPopup->Node().FindDescendant("Never"));
    EXPECT_FALSE(menu.rateAppByRewardPopup->Node().FindDescendant("Never"));
    // This tap reaches the upper window, the gift; the same path below then closes the prompt.
    Run("tap RatePopup/Close\nwait 1");
    EXPECT_FALSE(menu.rateAppByRewardPopup->IsOpen());
    EXPECT_EQ(closed, 0);
    Run("tap RatePopup/Close\ngone RatePopup/Close");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace zarn::test
