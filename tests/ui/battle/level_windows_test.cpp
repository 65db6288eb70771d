/*
 * Opens the windows that stand over a level (revive, trainer, angel, merchant, wheel, ability
 * pick, pause, results) against a local server, and checks that repeated taps, bad timing and
 * refused or lost answers still end in one outcome and one payment. A shared fixture builds one
 * scene menu on a canvas, with spies registered for the roles around it; a test opens a window,
 * acts on it through scripted taps or direct handler calls, then lets time run. Proof comes from
 * counters in the callbacks, the server's own balance, and a zero time scale while a window holds
 * the game. The merchant fixture adds an offer that server and profile share, and a parameterized
 * fixture on top of it crosses an ability pick with each character's window. Order matters: checks
 * placed between a tap and Settle() look at a purchase still on its way, and several windows
 * refuse a close until their opening tween has ended.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/resources/payment_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_prices.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "model/profile/user_profile.h"
#include "protocol/features/purchases.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/game_context.h"
#include "services/advertising/advertising_behaviour.h"
#include "tests/controllers/controllers_fixture.h"
#include "tools/drive/driver.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/angel_event_popup.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/fortune_wheel_behaviour.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/battle/game_over_menu.h"
#include "ui/battle/merchant_event_popup.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/race_screens.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/trainer_event_popup.h"
#include "ui/battle/victory_menu.h"
#include "ui/battle/wheel_angles.h"
#include "ui/campaign/new_chapter_unblocked_window.h"
#include "ui/core/app_menu.h"
#include "ui/core/message_box.h"
#include "ui/core/message_box_behaviour.h"
#include "ui/core/ui_manager.h"
#include "ui/core/view.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/chest_cell.h"

namespace zarn::test {
namespace {

using config::AbilityType;

/// Stands for the count of owed picks.
struct OwedPicksSpy : Object, battle::IOwedAbilityPicks {
    // Takes the role in the register on construction, so code that looks the interface up finds
    // the spy without a test passing it along.
    OwedPicksSpy() { GameRegister::Set<battle::IOwedAbilityPicks>(*this); }

    // An ability choice with nothing to offer has to call this once; the empty-pool test reads the
    // count.
    void DropOwedPicks() override { ++dropped; }
    void OfferOwedPicks() override {}

    int dropped = 0;
};

/// Counts the rewards shown over the result screen.
struct RewardsSpy : Object, controllers::IRewardPresenter {
    // Level-ups and plain rewards share one counter, so a test can tell how many were raised but
    // not which kind.
    RewardsSpy() { GameRegister::Set<controllers::IRewardPresenter>(*this); }

    void ShowRewards(const protocol::Awards&) override { ++shown; }
    void ShowLevelUp(const std::vector<int32_t>&, const protocol::Awards&, bool, bool) override { ++shown; }
    void RefreshLevelUpButtons() override {}
    void ShowTimeRewardPopup() override {}

    int shown = 0;
};

/// The windows of a level over the local server, with a player who has crystals to spend.
class LevelWindowsTest : public ControllersFixture {
protected:
    // Members are constructed before this body runs, so both spies have registered by the time
    // StartUp() and the menu's Init() execute.
    LevelWindowsTest() {
        StartUp();
        // The server and the client each keep a balance. Both are set to the same sum, so a later
        // difference between them comes from the purchase under test and not from the setup.
        server.Controls().Edit([](server::Player& player) { player.profile.credits = kCredits; });
        profile.credits = kCredits;
        Canvas& canvas = Canvas::Create("Canvas");
        menu = ui::SceneMenu::Layout().Build(&canvas.Node()).Node().Get<ui::SceneMenu>();
        // The shared message box needs a view on this canvas, because the pause and lost-spin
        // tests open it and look at what it shows.
        GameRegister::Get<ui::MessageBox>().Init(
            ui::MessageBoxBehaviour::Layout().Build(&canvas.Node()).Node().Get<ui::MessageBoxBehaviour>());
        // The rest of the interface reaches the level's windows through the main menu that holds them.
        ui::MainMenu& home = GameObject::Create("MainMenu").Add<ui::MainMenu>();
        home.sceneMenu = menu;
        GameRegister::Get<ui::AppMenu>().mainMenu = home;
        menu->Init();
        // A run lost for good shows its result through the race's screens, as a match's end does.
        ui::BindRaceRoles();
        menu->SetEnabled(true);
        RunFrames();
    }

    // Reads the clock rather than the state of a window, so it also catches a pause left behind
    // after the windows have gone.
    static bool Paused() { return Time::Scale() == 0; }
    // The balance as the server holds it, which is what proves a single charge. The client's
    // profile.credits can lag behind it while an answer is lost or late.
    int ServerCredits() { return server.Controls().Profile().credits; }

    static constexpr int kCredits = 5000;
    Ref<ui::SceneMenu> menu;
    // Runs scripts of taps, waits and checks that name widgets by path; the tests mix these with
    // direct calls to handlers where a tap could not be timed or would not get through.
    drive::Driver driver;
    OwedPicksSpy owed;
    RewardsSpy rewards;
};

TEST_F(LevelWindowsTest, HammeringTheReviveWindowBuysOneLifeAndGivesOneOutcome) {
    // One counter for each callback, so a wrong outcome shows as clearly as a repeated one.
    int wasted = 0, purchased = 0, rejected = 0;
    const int price = controllers::ProductPrices::GetOneLifeCost(1);
    // With a price of zero, one purchase and two would leave the same balance and the check on the
    // server's credits would prove nothing.
    ASSERT_GT(price, 0);
    menu->ShowReviveMenu({Owner::Forever(), [&] { ++wasted; }}, {Owner::Forever(), [&] { ++purchased; }},
                         {Owner::Forever(), [&] { ++rejected; }});
    // The window comes up after a delay and then tweens in, so both conditions are needed: not
    // animating is also true before it has opened.
    ASSERT_TRUE(RunUntil([&] { return menu->gameOverMenu->IsOpen() && !menu->gameOverMenu->IsAnimating(); }, 5));
    // Taps on the price, the close button and the backdrop while the purchase is on its way, then the countdown's end.
    driver.Run(R"(
        tap GameOverMenu/ReviveForPrice
        tap GameOverMenu/ReviveForPrice
    )");
    // Emitting the signal reaches its listeners without a tap on the widget, so the window itself
    // has to turn the close down while the purchase is pending.
    menu->gameOverMenu->closeBtn->clicked.Emit();
    Settle();
    RunFor(10);
    EXPECT_EQ(purchased, 1);
    EXPECT_EQ(wasted + rejected, 0);
    EXPECT_EQ(ServerCredits(), kCredits - price);
    // The number starts at 1 and moves on with the purchase. It selects the price, so the next
    // death in this run would be offered at GetOneLifeCost(2).
    EXPECT_EQ(menu->gameOverMenu->RevivalAttemptNumber(), 2);
    EXPECT_FALSE(menu->gameOverMenu->IsOpen());
}

TEST_F(LevelWindowsTest, TheCountdownDeclinesOnceAndLeavingCancelsAPendingRevive) {
    int rejected = 0, revived = 0;
    // The same action serves as both the free and the paid way to revive, so one counter catches a
    // revival by either route.
    const Action revive{Owner::Forever(), [&] { ++revived; }};
    menu->ShowReviveMenu(revive, revive, {Owner::Forever(), [&] { ++rejected; }});
    // Long enough for the delay before the window and for its opening; the countdown is then
    // already running.
    RunFor(1.2);
    ASSERT_TRUE(menu->gameOverMenu->IsOpen());
    // The countdown runs out while the window is closing from a tap on its close button.
    RunFor(5.5);
    // The close and the countdown's end now fall into the same closing tween. Either may decline,
    // but together they must report it once.
    menu->gameOverMenu->closeBtn->clicked.Emit();
    RunFor(3);
    EXPECT_EQ(rejected, 1);

    // A second death whose delay is cut short by leaving: no window and no outcome.
    menu->ShowReviveMenu(revive, revive, {Owner::Forever(), [&] { ++rejected; }});
    // Cancelling in the same frame must leave nothing waiting to open. The request is made and
    // cancelled a second time to show that the first cancel left no stale state, and the 10
    // seconds after it would be enough for a window to open, count down and decline. The count
    // therefore stays at the 1 from the first death.
    menu->CancelRevive();
    RunFor(0.5);
    menu->ShowReviveMenu(revive, revive, {Owner::Forever(), [&] { ++rejected; }});
    menu->CancelRevive();
    RunFor(10);
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(revived, 0);
}

TEST_F(LevelWindowsTest, TheTrainerPaysOnceHandsOverOnceAndIgnoresACloseWhileOpeningOrPaying) {
    std::vector<AbilityType> taken;
    int finished = 0;
    ui::TrainerEventPopup& trainer = *menu->trainerEventPopup;
    trainer.Show(AbilityType::Heal, {Owner::Forever(), [&](AbilityType type) { taken.push_back(type); }},
                 {Owner::Forever(), [&] { ++finished; }});
    // Closing during the opening tween would resume the game behind the window.
    trainer.Hide();
    EXPECT_TRUE(trainer.IsOpen());
    EXPECT_TRUE(Paused());
    // The ability cannot be taken by tapping it before it is paid for.
    trainer.abilityCell->OnPointerClick();
    // The tap above was made during the opening tween; waiting for the tween's end before looking
    // at the list also catches a tap that was remembered and delivered late.
    ASSERT_TRUE(RunUntil([&] { return !trainer.IsAnimating(); }, 5));
    EXPECT_TRUE(taken.empty());

    // No frame runs between the two clicks, so the first has to disarm the button at once, before
    // the server has answered.
    trainer.OnCurrencyBtnClick();
    trainer.OnCurrencyBtnClick();
    EXPECT_FALSE(trainer.currencyBtn->IsInteractable());
    // Nor while the crystals are being taken, which would end the meeting before the ability came.
    trainer.Hide();
    EXPECT_TRUE(trainer.IsOpen());
    EXPECT_EQ(finished, 0);
    Settle();
    RunFor(2);
    // The purchase has been answered and the ability handed over by now. A late call to the same
    // handler must neither charge again nor hand over a second ability, which the exact list and
    // balance below confirm.
    trainer.OnCurrencyBtnClick();
    Settle();
    EXPECT_EQ(taken, std::vector<AbilityType>{AbilityType::Heal});
    // The callback for the end of the meeting fires once, after the ability has been handed over,
    // and not at the refused Hide() calls above.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ServerCredits(), kCredits - controllers::ProductPrices::GetNpcAbilityCostInCredits());
    EXPECT_FALSE(trainer.IsOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, TheAngelOffersWhatFitsItsCellsAndGivesOneOfThem) {
    std::vector<AbilityType> taken;
    ui::AngelEventPopup& angel = *menu->angelEventPopup;
    // Two abilities for a window with at least three cells: the first two cells are filled and the
    // third has to be switched off.
    menu->ShowAngel({AbilityType::Heal, AbilityType::MaxHealthBoost},
                    {Owner::Forever(), [&](AbilityType type) { taken.push_back(type); }});
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(RunUntil([&] { return !angel.IsAnimating(); }, 5));
    EXPECT_TRUE(angel.abilityCells[1]->Node().IsActive());
    EXPECT_FALSE(angel.abilityCells[2]->Node().IsActive());
    // Paths count cells from one, so Ability2 is abilityCells[1] and holds the second offer,
    // MaxHealthBoost. The direct click on cell 0 comes straight afterwards and must not add Heal
    // to the list.
    driver.Run("tap AngelEventPopup/Ability2/Frame");
    angel.abilityCells[0]->OnPointerClick();
    RunFor(2);
    EXPECT_EQ(taken, std::vector<AbilityType>{AbilityType::MaxHealthBoost});
    EXPECT_FALSE(angel.IsOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, ThePauseMenuShowsEveryPickAndExplainsEach) {
    ui::PauseMenu& pause = *menu->pauseMenu;
    // Before the player has chosen, the switch shows the sound as it is.
    Audio::SetSoundEnabled(true);
    pause.Show();
    RunFor(1);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(pause.soundBtn->IsChecked());
    EXPECT_FALSE(pause.abilitiesLabel->IsActive());
    // Nothing taken yet, as in a race: no empty well, and the panel closes up round what it shows.
    EXPECT_FALSE(pause.abilitiesPanel->IsActive());
    // The panel's height depends on whether there is anything to list: kHeightWithoutAbilities
    // with no picks, kHeight once the abilities panel shows.
    EXPECT_EQ(pause.popupTransform->Size().y, ui::PauseMenu::kHeightWithoutAbilities);
    pause.OnResumeClick();
    // Resuming starts the closing tween, and the time scale goes back up only when that has
    // finished.
    EXPECT_TRUE(Paused()) << "the level went on behind the closing menu";
    RunFor(1);
    EXPECT_FALSE(Paused());

    profile.sceneData.abilities = {AbilityType::Heal, AbilityType::MaxHealthBoost, AbilityType::Heal};
    // OnExit() is the back key. With no window up it opens the pause menu; at the end of this test
    // the same call closes it, together with the explanation standing over it.
    menu->OnExit();
    RunFor(1);
    // The container holds a cell for each pick taken, repeats included, while Cells() holds one
    // for each different ability. Heal, MaxHealthBoost, Heal therefore give 3 children but 2
    // cells.
    EXPECT_EQ(pause.abilityCellsContainer->Children().size(), 3u);
    EXPECT_EQ(pause.Cells().size(), 2u);
    EXPECT_TRUE(pause.abilitiesLabel->IsActive());
    EXPECT_TRUE(pause.abilitiesPanel->IsActive());
    EXPECT_EQ(pause.popupTransform->Size().y, ui::PauseMenu::kHeight);
    // Either cell of a repeated ability explains it, and can do so again.
    pause.abilityCellsContainer->Children()[2]->Get<ui::AbilityCell>().OnPointerClick();
    RunFor(0.5);
    EXPECT_TRUE(GameRegister::Get<ui::MessageBox>().IsShowed());
    // Opening the explanation must not use the cell up, as a tap does in windows where a cell is a
    // choice.
    EXPECT_TRUE(pause.abilityCellsContainer->Children()[2]->Get<ui::AbilityCell>().IsInteractable());
    menu->OnExit();
    RunFor(1);
    EXPECT_FALSE(pause.IsOpen());
    EXPECT_FALSE(GameRegister::Get<ui::MessageBox>().IsShowed());
}

TEST_F(LevelWindowsTest, TheFreeWheelStopsOnTheServersPrizeThenTheVideoWheelComesAndCanBeDeclined) {
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    // Attempts left for the video wheel make it follow the free one. The tests that set this to 0
    // see the popup close after the free spin instead.
    profile.adsWheelAttempts = 2;
    int hidden = 0;
    ui::FortuneWheelEventPopup& popup = *menu->fortuneWheelPopup;
    menu->ShowFortuneWheel({Owner::Forever(), [&] { ++hidden; }});
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(RunUntil([&] { return !popup.IsAnimating(); }, 5));
    // Balances from before the spin, so that the prize can be measured as a difference.
    const int coins = profile.coins, credits = profile.credits;
    // The second click lands before the server's answer; a second spin would show up as twice the
    // prize in the sum below.
    popup.OnStartClick();
    popup.OnStartClick();
    Settle();
    ASSERT_TRUE(RunUntil([&] { return popup.freeWheel->IsSpinning(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return !popup.freeWheel->IsSpinning(); }, 10));
    // One prize, paid once, and the wheel stands on a section that shows it.
    const int gained = (profile.coins - coins) + (profile.credits - credits);
    // Turns the angle the wheel came to rest at back into the index of a section, so the check
    // covers what the player sees and not just what was paid.
    const ui::WheelSectionItem& landed = *popup.freeWheel->sections[ui::wheel::SectionAt(popup.freeWheel->Angle())];
    // A prize of 100 coins gives "100" on both sides, and paid twice it would give "200" against
    // "100". A prize of another kind moves neither balance, so gained is 0 and the section's own
    // value is compared with itself, which asks only that it be a whole number.
    EXPECT_EQ(std::to_string(gained == 0 ? std::stoi(landed.Resource().rewardParam.Value) : gained),
              landed.Resource().rewardParam.Value);
    // The video wheel takes the free wheel's place in the same popup, so one rect is switched on
    // and the other off, and the way to close appears with it.
    ASSERT_TRUE(RunUntil([&] { return popup.advertisingWheelRect->Node().IsActive(); }, 5));
    RunFor(1);
    EXPECT_FALSE(popup.freeWheelRect->Node().IsActive());
    EXPECT_TRUE(popup.tapToClose->IsActive());
    popup.Hide();
    RunFor(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(popup.IsOpen());
}

TEST_F(LevelWindowsTest, TheVideoWheelCannotBeLeftWhileItsSpinIsBoughtButCanOnceTheServerRefuses) {
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    profile.adsWheelAttempts = 2;
    int hidden = 0;
    ui::FortuneWheelEventPopup& popup = *menu->fortuneWheelPopup;
    // Goes straight to the video wheel without a free spin first, so the callback here is reported
    // by that wheel alone.
    popup.ShowAdsWheel({Owner::Forever(), [&] { ++hidden; }});
    ASSERT_TRUE(RunUntil([&] { return !popup.IsAnimating(); }, 5));
    ASSERT_TRUE(popup.tapToClose->IsActive());

    // The refusal applies to the next purchase alone, so the second click on the same button goes
    // through.
    server.Controls().RefuseNext<protocol::PurchaseRequest>(net::ErrorEnum::NOT_ENOUGH_CREDITS);
    popup.OnRubyClick();
    // The way out has to disappear within the click itself. If it stayed until the answer came,
    // the popup could be closed with a paid spin still on its way.
    EXPECT_FALSE(popup.tapToClose->IsActive());
    Settle();
    RunFor(1);
    EXPECT_TRUE(popup.tapToClose->IsActive());
    EXPECT_EQ(ServerCredits(), kCredits);

    popup.OnRubyClick();
    EXPECT_FALSE(popup.tapToClose->IsActive());
    Settle();
    ASSERT_TRUE(RunUntil([&] { return popup.advertisingWheel->IsSpinning(); }, 5));
    EXPECT_FALSE(popup.tapToClose->IsActive());
    // The prize shows, and the wheel closes by itself.
    ASSERT_TRUE(RunUntil([&] { return !popup.IsOpen(); }, 15));
    EXPECT_EQ(hidden, 1);
    EXPECT_LT(ServerCredits(), kCredits);
    EXPECT_FALSE(Paused());
}

/// The small bank, closed at once by a player who bought nothing there.
struct BankSpy : Object, controllers::IShopNavigation {
    BankSpy() { GameRegister::Set<controllers::IShopNavigation>(*this); }
    void GoToCrystals() override {}
    void GoToCoins() override {}
    void GoToRunes() override {}
    void ShowEnergyPurchaseBox() override {}
    // onClose runs before this returns, so whatever the caller does when the bank closes, such as
    // trying the purchase again, happens inside the call.
    void ShowSimpleBank(Action onClose) override {
        ++shown;
        onClose();
    }
    int shown = 0;
};

TEST_F(LevelWindowsTest, AReplayBeingBoughtHoldsTheFinishPopupAndALeftRacesPurchaseBuysNothingMore) {
    BankSpy bank;
    ui::FinishPopupMenu& finish = *GameRegister::Get<ui::RaceScreens>().finishPopup;
    const int price = controllers::ProductPrices::GetOneLifeCost(1);
    int hidden = 0, replays = 0;
    // Shows a lost race's result and waits until its close button can be used. A failed ASSERT
    // leaves only this lambda and not the test, which would carry on with the checks that follow.
    const auto show = [&] {
        finish.Show({.isVictory = false}, {Owner::Forever(), [&] { ++hidden; }}, {},
                    {Owner::Forever(), [&] { ++replays; }});
        RunFor(2.5);
        ASSERT_TRUE(finish.closeBtn->IsInteractable());
    };

    // Continue tapped while the replay is being bought: the popup stays, and the replay it was paid for runs.
    show();
    finish.OnRestartByCreditsOrLifeClick();
    EXPECT_FALSE(finish.closeBtn->IsInteractable());
    // Both ways out are tried while the purchase is pending: the button's signal and a direct
    // Hide(). Either one going through would count as hidden and take the popup away from the
    // replay already paid for.
    finish.closeBtn->clicked.Emit();
    finish.Hide();
    Settle();
    RunFrames(2);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(ServerCredits(), kCredits - price);

    // The race is left while the purchase is on its way, and its answer is lost: no bank and no second purchase; the
    // check-in after the failed exchange shows what the server sold.
    show();
    // The server still carries out a dropped request; it is the answer that never arrives. That is
    // why the balance falls by a second price although the client hears nothing.
    server.Controls().DropNext<protocol::PurchaseRequest>();
    finish.OnRestartByCreditsOrLifeClick();
    GameRegister::Get<ui::RaceScreens>().Close();
    Settle();
    // The request has to fail first and the check-in that follows has to succeed, hence the long
    // limit.
    EXPECT_TRUE(RunUntil([&] { return profile.credits == ServerCredits(); }, 40));
    // One price for each of the two showings. If the lost answer had led to another try, a third
    // price would be missing here.
    EXPECT_EQ(ServerCredits(), kCredits - 2 * price);
    EXPECT_EQ(bank.shown, 0);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(hidden, 0);
    // The lost exchange is expected to log errors, so they are collected here.
    console.TakeErrors();
}

// Only a want of crystals opens the bank. A replay or a life whose answer is lost or late may have been sold: closing
// a bank would pay for it again, so the button comes back and the check-in brings the server's crystals.
TEST_F(LevelWindowsTest, APurchaseForCrystalsWhoseAnswerIsLostOpensNoBankAndPaysOnce) {
    BankSpy bank;
    ui::FinishPopupMenu& finish = *GameRegister::Get<ui::RaceScreens>().finishPopup;
    ui::GameOverMenu& revive = *menu->gameOverMenu;
    // Each entry breaks the purchase in its own way, and the loop below applies it to both the
    // finish popup and the revive window.
    const struct {
        const char* what;
        // Run immediately before the tap, so it affects that purchase. The late case sets a delay
        // of the timeout in seconds plus 5: a MainHttpTimeout of 20000 would give 25 seconds, by
        // which time the client has given up.
        std::function<void()> spoil;
        bool sold;  ///< the refused purchase is made again as the bank closes, and goes through
    } faults[] = {
        {"refused for want of crystals",
         [this] { server.Controls().RefuseNext<protocol::PurchaseRequest>(net::ErrorEnum::NOT_ENOUGH_CREDITS); }, true},
        {"dropped", [this] { server.Controls().DropNext<protocol::PurchaseRequest>(); }, false},
        {"too late", [] { Http::SetVirtualDelay(GameSettings::Current().MainHttpTimeout / 1000.0 + 5); }, false},
    };
    // Buys through `tap` until `answered`, and returns how many times the bank opened. The server takes the price as it
    // carries the purchase out, however its answer fares; the check-in that follows a failure answers in time.
    const auto buy = [&](const std::function<void()>& spoil, const std::function<void()>& tap, int price,
                         const std::function<bool()>& answered) {
        // Taken afresh on each call, because the bank's count and the server's balance carry over
        // from one fault to the next.
        const int banks = bank.shown, credits = ServerCredits();
        spoil();
        tap();
        RunFrames(2);
        // By now the request has gone out under the delay. Resetting it lets the check-in that
        // follows be answered in time; otherwise that would fail as well and the balances would
        // never meet.
        Http::SetVirtualDelay(0);
        EXPECT_TRUE(RunUntil(answered, 40));
        // Exactly one price under every fault. A refused purchase costs nothing and its repeat
        // pays; a dropped or late one has been carried out by the server although the client was
        // not told.
        EXPECT_EQ(ServerCredits(), credits - price);
        return bank.shown - banks;
    };
    // Waits until the client's balance has caught up with the server's. The next window is then
    // shown to a client that knows what it has left.
    const auto synced = [&] { EXPECT_TRUE(RunUntil([&] { return profile.credits == ServerCredits(); }, 40)); };
    for (const auto& [what, spoil, sold] : faults) {
        SCOPED_TRACE(what);
        // Only the refusal for want of crystals opens the bank, and the purchase repeated as the
        // bank closes goes through, so sold also tells how many banks to expect.
        const int banks = sold ? 1 : 0;

        int hidden = 0, replays = 0;
        finish.Show({.isVictory = false}, {Owner::Forever(), [&] { ++hidden; }}, {},
                    {Owner::Forever(), [&] { ++replays; }});
        RunFor(2.5);
        // The answer shows in one of two ways: the popup goes because the replay runs, or its
        // close button can be used again because nothing came back.
        EXPECT_EQ(
            buy(
                spoil, [&] { finish.OnRestartByCreditsOrLifeClick(); }, controllers::ProductPrices::GetOneLifeCost(1),
                [&] { return !finish.Node().IsActive() || finish.closeBtn->IsInteractable(); }),
            banks);
        EXPECT_EQ(replays, sold ? 1 : 0);
        EXPECT_EQ(finish.Node().IsActive(), !sold);
        synced();
        finish.Hide();
        // Unsold, the popup was still standing, so Hide() closes it and reports once. Sold, it had
        // already gone with the replay and the extra Hide() must report nothing.
        EXPECT_EQ(hidden, sold ? 0 : 1);

        // The lives bought so far would revive the hero for nothing; this window is to be paid for.
        profile.sceneData.wastedLives = controllers::UserProgressController::MaxWastedLives;
        int purchased = 0, rejected = 0;
        menu->ShowReviveMenu({}, {Owner::Forever(), [&] { ++purchased; }}, {Owner::Forever(), [&] { ++rejected; }});
        ASSERT_TRUE(RunUntil([&] { return revive.IsOpen() && !revive.IsAnimating(); }, 5));
        // Arguments are evaluated before buy() runs, so the price is that of the attempt on offer.
        // Read afterwards it could belong to the next attempt, since a purchase moves the number
        // on.
        EXPECT_EQ(buy(
                      spoil, [&] { revive.buyBtn->clicked.Emit(); },
                      controllers::ProductPrices::GetOneLifeCost(revive.RevivalAttemptNumber()),
                      [&] { return purchased > 0 || revive.buyBtn->IsInteractable(); }),
                  banks);
        EXPECT_EQ(purchased, sold ? 1 : 0);
        // Unsold, the window's countdown goes on and declines it.
        EXPECT_TRUE(RunUntil([&] { return !revive.IsOpen(); }, 15));
        EXPECT_EQ(rejected, sold ? 0 : 1);
        synced();
    }
    console.TakeErrors();
}

TEST_F(LevelWindowsTest, AFreeSpinLostOnTheNetworkSaysSoAndTheWheelGoesOn) {
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    profile.adsWheelAttempts = 0;
    int hidden = 0;
    ui::FortuneWheelEventPopup& popup = *menu->fortuneWheelPopup;
    menu->ShowFortuneWheel({Owner::Forever(), [&] { ++hidden; }});
    ASSERT_TRUE(RunUntil([&] { return !popup.IsAnimating(); }, 5));
    // Stopped after the wheel has opened, so it is the spin's own request that fails.
    server.Stop();
    popup.OnStartClick();
    ASSERT_TRUE(RunUntil([] { return GameRegister::Get<ui::MessageBox>().IsShowed(); }, 60));
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    RunFor(1);
    // The connection's toast names the trouble once; the box, which waits for the player, does not say it again.
    const std::string trouble = Localization::Translate("NetworkError");
    // The toast and the box both react to the same failure; counting the toasts catches it being
    // announced twice.
    EXPECT_EQ(std::ranges::count(feedback.toasts, trouble), 1);
    // The script accepts the logged failure, then checks that the box has its title but neither
    // the toast's text nor any message of its own, and dismisses it.
    driver.Run("allow \"MAIN HTTP FAILED\"\nexpect MessageBox/Title \"" + Localization::Translate("error") +
               "\"\nabsent MessageBox/\"" + trouble + "\"\nabsent MessageBox/Message\ntap MessageBox/Ok");
    RunFor(2);
    // With no video attempts left, dismissing the box ends the meeting: the popup closes, reports
    // once and lets the game run, although no prize was given.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(popup.freeWheel->IsSpinning());
    server.Start();
}

TEST_F(LevelWindowsTest, ALevelUpSpinsStopsAndTakesOneTappedAbility) {
    auto& pool = GameRegister::Get<battle::AdventureAbilitiesController>();
    // Fills the run's pool of abilities. The empty-pool test leaves this call out and so has
    // nothing to choose from.
    pool.ResetAbilities();
    // The window has three cells to fill, so with fewer abilities than that the rest of the test
    // would not examine an ordinary choice.
    ASSERT_GE(pool.GetRandomCommonAbilities(9).size(), 3u);
    std::vector<AbilityType> picked;
    int hidden = 0;
    ui::NewAbilityWindow& window = *menu->newAbilityWindow;
    menu->ShowAbilityChoice(4, {Owner::Forever(), [&](AbilityType type) { picked.push_back(type); }},
                            {Owner::Forever(), [&] { ++hidden; }});
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(window.IsSpinning());
    // A tap while the reel turns takes nothing.
    window.cells[1]->OnPointerClick();
    EXPECT_TRUE(picked.empty());
    // However long the reel would go on, it stops within its time limit, on real time.
    ASSERT_TRUE(RunUntil([&] { return !window.IsSpinning(); }, ui::NewAbilityWindow::kMaxSpinSeconds + 0.2));
    EXPECT_TRUE(window.titlePanel->IsActive());
    const AbilityType middle = window.cells[1]->Type();
    // The string starts at the middle cell and goes on to the third and then the first. With types
    // 5, 7 and 2 in cells 0, 1 and 2 it reads "7,2,5".
    const std::string sample = std::to_string(static_cast<int>(middle)) + "," +
                               std::to_string(static_cast<int>(window.cells[2]->Type())) + "," +
                               std::to_string(static_cast<int>(window.cells[0]->Type()));
    EXPECT_EQ(window.GetAbilitiesStr(), sample);
    // Read before the tap, because the pick changes the pool. A count of 3 has to become 2, while
    // a negative count such as -1 has to stay as it is.
    const int picksBefore = pool.CommonPool().at(middle);
    window.cells[1]->OnPointerClick();
    // Another cell and another spin are tried while the window is already closing on the first
    // choice; neither may add a pick or take a second ability from the pool.
    window.cells[0]->OnPointerClick();
    window.SpinAgain();
    RunFor(1);
    EXPECT_EQ(picked, std::vector<AbilityType>{middle});
    // The pick is used up once in the run's pool (an unlimited one stays unlimited).
    EXPECT_EQ(pool.CommonPool().at(middle), picksBefore < 0 ? picksBefore : picksBefore - 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, AFingerThatComesDownAsTheReelStopsTakesTheCellItTouched) {
    GameRegister::Get<battle::AdventureAbilitiesController>().ResetAbilities();
    std::vector<AbilityType> picked;
    ui::NewAbilityWindow& window = *menu->newAbilityWindow;
    menu->ShowAbilityChoice(4, {Owner::Forever(), [&](AbilityType type) { picked.push_back(type); }}, {});
    ASSERT_TRUE(window.IsSpinning());
    ASSERT_TRUE(RunUntil([&] { return !window.IsSpinning(); }, ui::NewAbilityWindow::kMaxSpinSeconds + 0.2));
    // The frame is the part that is touched and the look is the part that is animated. Their
    // rectangles are read separately below, because the jolt moves the look and not the place
    // where the finger came down.
    const Rect cell = window.cells[1]->frame->GetWidget().ScreenRect();
    Input::Push(TouchEvent{0, TouchPhase::Began, cell.Center()});
    // The reel's stop jolts the cells' looks by more than half a cell, while the finger rests where it came down.
    ASSERT_TRUE(RunUntil([&] {
        const Vector2 look = window.cells[1]->look->Get<Widget>().ScreenRect().Center();
        return std::abs(look.y - cell.Center().y) > cell.Size().y / 2;
    }));
    // Released at the very point where it came down, so the gesture is a plain tap on the frame,
    // wherever the look happens to be.
    Input::Push(TouchEvent{0, TouchPhase::Ended, cell.Center()});
    RunFor(1);
    EXPECT_EQ(picked, std::vector<AbilityType>{window.cells[1]->Type()});
}

TEST_F(LevelWindowsTest, AnEmptyPoolLetsThePlayerGoOnAndDropsTheOwedPicks) {
    int hidden = 0, picked = 0;
    ui::NewAbilityWindow& window = *menu->newAbilityWindow;
    // No ResetAbilities() here, so the pool is empty: there is no reel and no title, just a button
    // to go on.
    menu->ShowAbilityChoice(-1, {Owner::Forever(), [&](AbilityType) { ++picked; }},
                            {Owner::Forever(), [&] { ++hidden; }});
    EXPECT_FALSE(window.titlePanel->IsActive());
    // Checked before any time has passed: the owed picks are dropped as the window opens and not
    // when the player leaves it.
    EXPECT_EQ(owed.dropped, 1);
    RunFor(1);
    driver.Run("tap NewAbilityWindow/Continue");
    RunFor(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(picked, 0);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, APickHammeredAsItOpensAndClosesReportsEachShowingClosedOnce) {
    GameRegister::Get<battle::AdventureAbilitiesController>().ResetAbilities();
    ui::NewAbilityWindow& window = *menu->newAbilityWindow;
    // One counter for each showing, so a close reported late or twice is charged to the showing it
    // belongs to.
    std::vector<int> hidden(3);
    int picked = 0;
    const auto show = [&](size_t showing) {
        // showing is captured by value because the callback outlives this call; a reference to the
        // parameter would dangle by the time the window closes.
        menu->ShowAbilityChoice(2, {Owner::Forever(), [&](AbilityType) { ++picked; }},
                                {Owner::Forever(), [&hidden, showing] { ++hidden[showing]; }});
    };
    // Every cell, a spin again and the back key, all in one frame.
    const auto hammer = [&] {
        for (const Ref<ui::AbilityCell>& cell : window.cells) cell->OnPointerClick();
        window.SpinAgain();
        menu->OnExit();
    };
    // Both conditions are needed: the reel may have stopped while the window is still tweening,
    // and a tap should count only after both.
    const auto stopped = [&] { return !window.IsSpinning() && !window.IsAnimating(); };

    show(0);
    // Hammers on every frame until the reel stands. Since no tap may be taken, the window must
    // neither close nor start its spin over and over, or this loop would not end.
    while (!stopped()) {
        hammer();
        RunFrames();
    }
    EXPECT_EQ(picked, 0) << "a tap while the reel turns takes nothing";
    // While the pick is up the back key has to be swallowed, or the pause menu would open on top
    // of a choice that still has to be made.
    EXPECT_FALSE(menu->pauseMenu->IsOpen());
    // Taken, and hammered all through its closing; the back key, which now pauses, opens the pause menu over it.
    window.cells[1]->OnPointerClick();
    RunFrames();
    // The pick is taken and its window is closing, so the back key is no longer swallowed.
    menu->OnExit();
    while (window.IsOpen()) {
        for (const Ref<ui::AbilityCell>& cell : window.cells) cell->OnPointerClick();
        window.SpinAgain();
        RunFrames();
    }
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(hidden[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !menu->pauseMenu->IsAnimating(); }, 2));
    EXPECT_TRUE(menu->pauseMenu->IsOpen());
    // The pick's window has released its hold on the game, but the pause menu opened meanwhile and
    // keeps its own, so time must still stand.
    EXPECT_TRUE(Paused());
    menu->OnExit();
    RunFor(1);
    EXPECT_FALSE(Paused());

    // The next pick asked for while this one closes: the close ends first and reports, then the next opens.
    show(1);
    ASSERT_TRUE(RunUntil(stopped, ui::NewAbilityWindow::kMaxSpinSeconds + 1));
    window.cells[0]->OnPointerClick();
    RunFrames();
    // Makes sure that the next showing is asked for in the middle of the close; once the window
    // had gone, the case would be an ordinary opening.
    ASSERT_TRUE(window.IsClosing());
    show(2);
    // True as soon as show(2) returns, with no frame in between: the pending close is finished and
    // reported inside the call before the window is used again.
    EXPECT_EQ(hidden[1], 1);
    ASSERT_TRUE(RunUntil(stopped, ui::NewAbilityWindow::kMaxSpinSeconds + 1));
    window.cells[2]->OnPointerClick();
    RunFor(1);
    // One pick from each showing, so the hammering added none and the overlap of the second and
    // third lost none.
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(hidden, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, AWheelHammeredAsItOpensSpinsOnceAndReportsItsCloseOnce) {
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    profile.adsWheelAttempts = 0;
    ui::FortuneWheelEventPopup& popup = *menu->fortuneWheelPopup;
    int hidden = 0;
    menu->ShowFortuneWheel({Owner::Forever(), [&] { ++hidden; }});
    // Spin, the way out while it shows and the back key, on every frame from its opening until it has gone.
    int frames = 0;
    // The frame limit keeps a popup that never closes from hanging the run; the check after the
    // loop then fails with a message.
    while (popup.IsOpen() && ++frames < 1000) {
        popup.OnStartClick();
        // Hide() is called only while the way out is visible, as a player could do no more than
        // that.
        if (popup.tapToClose->IsActive()) popup.Hide();
        menu->OnExit();
        RunFrames();
    }
    EXPECT_FALSE(popup.IsOpen()) << "the wheel stood still";
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(RunUntil([&] { return !menu->pauseMenu->IsAnimating(); }, 2));
    // The back key was pressed on every frame, so whether the pause menu ends up open depends on
    // when the popup went. If it is open it is closed here, so that the last check sees only a
    // pause left over from the wheel.
    if (menu->pauseMenu->IsOpen()) menu->OnExit();
    RunFor(1);
    EXPECT_FALSE(Paused());
}

TEST_F(LevelWindowsTest, TheResultCountsTheLootBeforeTheRunIsReportedAndDoublesTheCoinsOnce) {
    profile.repeatChapterAwardAttempts = 3;
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    // The fraction is cut off and not rounded: 120.9 has to be shown as 120, where rounding would
    // give 121.
    profile.sceneData.coins = 120.9f;
    profile.sceneData.stageProgress = 1;
    ui::VictoryMenu& victory = *menu->victoryMenu;
    std::vector<ui::EarnedThings> closed;
    victory.ShowDraskelo({Owner::Forever(), [&](bool, const config::ChapterResource*, const ui::EarnedThings& earned) {
                              closed.push_back(earned);
                          }});
    EXPECT_EQ(victory.Earned().coins, 120);
    // The coins alone make one cell; a run of a single stage adds no chest to the loot.
    EXPECT_EQ(victory.lootPanel->Children().size(), 1u);
    // The way to decline comes a frame later, dimmed.
    EXPECT_FALSE(victory.closeBtn->Node().IsActive());
    // The offer to double appears once the run has been reported, so it can only be looked for
    // after the exchange has settled.
    Settle();
    ASSERT_TRUE(victory.HasBonusCoinsOffer());
    RunFor(1.5);
    ASSERT_TRUE(victory.closeBtn->Node().IsActive());
    // Only the red channel is compared, which is enough to tell the dimmed button from a full
    // white one.
    EXPECT_NEAR(victory.closeBtn->Node().Get<Image>().GetColor().r, 0.7f, 0.01f);
    // A tap on the window does not close it while the offer stands; the offer is paid once however often it is tapped.
    driver.Run("tap VictoryMenu/Window");
    EXPECT_TRUE(closed.empty());
    const int credits = ServerCredits();
    driver.Run("tap VictoryMenu/DoubleForCrystals");
    // A second request for the same offer while the first is on its way. Had it been granted too,
    // the coins could have been raised twice.
    victory.buyBtn->clicked.Emit();
    Settle();
    RunFor(1);
    EXPECT_LT(ServerCredits(), credits);
    EXPECT_FALSE(victory.HasBonusCoinsOffer());
    EXPECT_GT(victory.Earned().coins, 120);
    const int doubled = victory.Earned().coins;
    // The same tap that did nothing before closes the window now, because the offer has been taken
    // and there is nothing left to decline.
    driver.Run("tap VictoryMenu/Window");
    RunFor(1);
    ASSERT_EQ(closed.size(), 1u);
    // The callback must hand on the raised sum that the window showed, not the 120 it started
    // with.
    EXPECT_EQ(closed[0].coins, doubled);
}

// A won first chapter brings 500 experience: from 420 of level 2's 460 the bar fills, the level turns to 3, and the bar
// stops at 460 of 690.
TEST_F(LevelWindowsTest, TheResultsBarsStartWhereThePlayerStoodAndCrossTheLevelThatTheRunBrings) {
    profile.SetLevel(2);
    // 420 and 500 make 920. Of these, 460 complete level 2 and the other 460 count towards the 690
    // of level 3.
    profile.experience = 420;
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    profile.sceneData.stageProgress = 10;
    ui::VictoryMenu& victory = *menu->victoryMenu;
    victory.ShowDraskelo({});
    EXPECT_EQ(victory.placeNumTop->GetText(), "10");
    // The profile moves on at once while the bars start from the earlier state, so the window has
    // to remember where the player stood before the run was paid.
    EXPECT_EQ(profile.level, 3) << "the run has been paid";
    const auto width = [&] { return victory.expProgress->Node().Get<Widget>().Size().x; };
    std::vector<std::string> levels;
    // A negative value means that no width has been seen yet; the first width above zero replaces
    // it.
    float first = -1;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        const std::string& shown = victory.userLevel->GetText();
        // Notes the text only when it changes, so the expected list of "2" and "3" means one
        // change and no flicker back.
        if (levels.empty() || levels.back() != shown) levels.push_back(shown);
        if (first < 0 && width() > 0) first = width();
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"2", "3"}));
    // The first visible width is near 420/460, about 0.91 of the bar. The bar may already have
    // moved by a frame when it is sampled, hence the tolerance of 20, against 1 for the resting
    // width of 460/690, about 0.67.
    EXPECT_NEAR(first, 420.f / 460 * ui::VictoryMenu::kExpBarWidth, 20) << "from where the player stood";
    EXPECT_NEAR(width(), 460.f / 690 * ui::VictoryMenu::kExpBarWidth, 1);
    EXPECT_TRUE(victory.lootText->IsActive()) << "over the run's chest";
    victory.Close();
    RunFor(1);
}

// The video button always says what it gives: the coins doubled, or, for a run worth a few crystals, the sum it adds.
TEST_F(LevelWindowsTest, TheVideoOfferSaysWhatItGivesForAnyRun) {
    profile.repeatChapterAwardAttempts = 3;
    GameRegister::Get<services::AdvertisingBehaviour>().InitByUserId("1");
    const controllers::ProductPrices::Product* product =
        controllers::ProductPrices::FindProduct(ui::VictoryMenu::kBonusPayment);
    ASSERT_NE(product, nullptr);
    const int price = controllers::ProductPrices::GetPriceByKind(*product, protocol::WithdrawKindEnum::CREDITS);
    // The coins that correspond to the offer's price in crystals. A run worth at least this much
    // gets the wording with a sum instead of the doubling.
    const int threshold = config::PaymentHelper::CreditsToCoins(product->paymentParams, 1, 15, price);
    ui::VictoryMenu& victory = *menu->victoryMenu;
    // One run below the limit and one exactly on it. With a limit of 900 these would be 600,
    // worded as "x2", and 900, worded as "+" and a sum, which pins the comparison to at least and
    // not more than.
    for (const int coins : {threshold * 2 / 3, threshold}) {
        SCOPED_TRACE(coins);
        profile.sceneData = model::SceneData(1, model::GameState::draskel);
        profile.sceneData.coins = static_cast<float>(coins);
        profile.sceneData.stageProgress = 1;
        victory.ShowDraskelo({});
        Settle();
        ASSERT_TRUE(victory.HasBonusCoinsOffer());
        ASSERT_TRUE(victory.watchAdsBtn->Node().IsActive());
        EXPECT_TRUE(victory.adsButtonDescription->Node().IsActive());
        const std::string caption = victory.adsButtonDescription->GetText();
        const std::string named = Localization::Translate("Coins");
        if (coins >= threshold) {
            EXPECT_THAT(caption, testing::StartsWith(named + " +"));
        } else {
            EXPECT_EQ(caption, named + " x2");
        }
        // Declines the offer, so that the next run opens the window anew.
        victory.closeBtn->clicked.Emit();
        RunFor(1);
    }
    // A run that brought nothing says so, with no title over an empty well.
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    victory.ShowDraskelo({});
    EXPECT_FALSE(victory.lootText->IsActive());
    EXPECT_TRUE(victory.noLoot->IsActive());
    victory.Close();
    RunFor(1);
}

TEST_F(LevelWindowsTest, TheLootStandsInTheMiddleWhileItFitsAndScrollsToItsLastCellWhenItDoesNot) {
    ui::VictoryMenu& victory = *menu->victoryMenu;
    // Two cells fit into the view and seven do not, which covers the centred and the scrolled
    // layout.
    for (const int drops : {2, 7}) {
        SCOPED_TRACE(drops);
        profile.sceneData = model::SceneData(1, model::GameState::draskel);
        for (int16_t i = 0; i < drops; ++i)
            profile.sceneData.items.push_back({.stage = 1, .currency = 8000, .level = 1});
        victory.ShowDraskelo({});
        RunFor(1.5);
        const Rect view = victory.lootScroll->GetWidget().ScreenRect();
        const auto cell = [&](size_t at) { return victory.lootPanel->Children().at(at)->Get<Widget>().ScreenRect(); };
        ASSERT_EQ(victory.lootPanel->Children().size(), static_cast<size_t>(drops));
        // Holds for both counts: centring a row that is too long would push its first cells out on
        // the left, where scrolling could not reach them.
        EXPECT_GE(cell(0).min.x, view.min.x - 1);
        if (drops == 2) {
            // The gap to the left of the first cell equals the gap to the right of the last,
            // within one unit, which is what standing in the middle means here.
            EXPECT_NEAR(cell(0).min.x - view.min.x, view.max.x - cell(1).max.x, 1);
            // A dropped item tells its level, not a count.
            driver.Run("expect VictoryMenu/Item#1 \"Lv.1\"\nabsent VictoryMenu/Item#1/CountPlate");
        } else {
            // Proves that the row really overflows; otherwise the scroll check below would pass
            // without moving anything.
            EXPECT_GT(cell(drops - 1).max.x, view.max.x);
            victory.lootScroll->SetNormalizedPosition(1);
            RunFrames();
            EXPECT_LE(cell(drops - 1).max.x, view.max.x + 1);
        }
        victory.Close();
        RunFor(1);
    }
}

// Six of the first chapter's ten stages earn its third chest.
TEST_F(LevelWindowsTest, TheRunsChestShowsItsTypeLastInTheLootAndIsLockedWhileEverySlotIsTaken) {
    ui::VictoryMenu& victory = *menu->victoryMenu;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        profile.chests = protocol::ChestSlots(protocol::ChestItem::MaxSlots);
        // full is part of the condition, so with free slots the body never runs and the slots stay
        // as they were created.
        for (int slot = 0; full && slot < protocol::ChestItem::MaxSlots; ++slot)
            profile.chests[static_cast<size_t>(slot)] = protocol::ChestItem{.index = slot, .chestTypeId = 1};
        profile.sceneData = model::SceneData(1, model::GameState::draskel);
        profile.sceneData.coins = 10;
        profile.sceneData.stageProgress = 6;
        victory.ShowDraskelo({});
        // The coins and the chest. The chest is added last, which is why it is looked for in the
        // last child.
        ASSERT_EQ(victory.lootPanel->Children().size(), 2u);
        const auto* chest = victory.lootPanel->Children().back()->Find<ui::ChestCell>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->icon->SpriteName(), "ChestGolden");
        // The same chest is shown in both rounds; taken slots change only whether it is marked as
        // locked.
        EXPECT_EQ(chest->inactive->IsActive(), full);
        victory.Close();
        RunFor(1);
    }
}

TEST_F(LevelWindowsTest, ALevelUpPickRunsEvenFromAFullBarAndLaterMovesGoToANewQueue) {
    ui::BattleUI& overlay = *menu->battleUI;
    battle::GameContext::Current().OnReinitialized.Emit();
    Widget& bar = *overlay.levelProgressBar;
    int picks = 0;
    const Action pick{Owner::Forever(), [&] { ++picks; }};
    // Behind the ability window the game is paused, and the bar moves all the same.
    menu->pauseMenu->Show();
    // With the last flag false the bar moves within the call, as the check for half its width
    // shows. The next two calls pass true and are played by AnimateExpProgress().
    overlay.AddExpProgress(0.5f, false, false, {});
    EXPECT_FLOAT_EQ(bar.Size().x, ui::kProgressBarWidth / 2);
    overlay.AddExpProgress(0, true, true, pick);
    overlay.AddExpProgress(0.25f, false, true, {});
    overlay.AnimateExpProgress();
    RunFor(1);
    EXPECT_EQ(picks, 1);
    // The bar fills from a half, starts over for the new level and comes to rest at the 0.25 of
    // the later move. That move must neither be lost with the level-up nor run the pick again.
    EXPECT_FLOAT_EQ(bar.Size().x, ui::kProgressBarWidth / 4);

    // A bar that already stands full gets no tween, and its level-up still owes the pick.
    overlay.AddExpProgress(1, false, false, {});
    overlay.AddExpProgress(0, true, true, pick);
    // The bar is already full, so there is no distance to cover and no tween whose end could run
    // the pick; it has to be run all the same.
    overlay.AnimateExpProgress();
    RunFor(1);
    EXPECT_EQ(picks, 2);
    EXPECT_FLOAT_EQ(bar.Size().x, 0);
    // Returns false when there is next to nothing to move, here from an empty bar to 0.001, which
    // tells the caller not to wait for an end.
    EXPECT_FALSE(ui::BattleUI::TweenBar(bar, 0.001f, {}));
}

TEST_F(LevelWindowsTest, TheOverlayCountsWholeCoinsAndRoundsBossesAsTheirMonstersDo) {
    profile.sceneData = model::SceneData(1, model::GameState::draskel);
    profile.sceneData.coins = 12.9f;
    battle::GameContext::Current().OnReinitialized.Emit();
    RunFrames();
    // Cut off and not rounded, as on the result screen: 12.9 is shown as 12.
    EXPECT_EQ(menu->battleUI->coinsCount->GetText(), "12");
    EXPECT_TRUE(menu->battleUI->Node().IsActive());

    struct Case {
        std::vector<float> levels;
        float modifier;
        int total;
    };
    // The totals fit 165 for each unit of level: 1 and 2 give 165 + 330 = 495, 1.5 at a modifier
    // of 1.2 gives 297, and 0.5 gives 82.5, which comes out as 82. With no bosses the total is 0
    // whatever the modifier.
    for (const Case& c : {Case{{1, 2}, 1, 495}, Case{{0.5f}, 1, 82}, Case{{1.5f}, 1.2f, 297}, Case{{}, 3, 0}})
        EXPECT_EQ(ui::BossHpTotal(c.levels, c.modifier), c.total) << c.levels.size() << " bosses at " << c.modifier;
}

/// A merchant with a scroll for crystals and a good already sold, for any chapter and hero, known to both sides.
class MerchantTest : public LevelWindowsTest {
protected:
    static constexpr int kPrice = 50;

    MerchantTest() {
        protocol::MerchantChapterStructure offer;
        protocol::MerchantSlotStructure scroll;
        scroll.withdraw =
            protocol::GenericWithdrawStructure{.withdrawKind = protocol::WithdrawKindEnum::CREDITS, .count = kPrice};
        scroll.awards = {{.awardKind = protocol::AwardKindEnum::SCROLL,
                          .count = 3,
                          .itemId = static_cast<int16_t>(protocol::CurrencyType::BELT_SCROLL)}};
        // A copy of the first good that differs only in being sold, so a difference between the
        // two cells comes from that flag alone. Slot 0 can be bought and slot 1 cannot.
        protocol::MerchantSlotStructure sold = scroll;
        sold.consumed = true;
        offer.slots = {scroll, sold};
        merchant.type = protocol::MerchantType::SCROLL;
        merchant.slotsByChapter = {offer};
        // The server carries out purchases against its own copy of the merchant, so both sides
        // must hold the same offer before a test buys from it.
        server.Controls().Edit([this](server::Player& player) { player.profile.merchants = {merchant}; });
        profile.merchants = {merchant};
        profile.sceneData = model::SceneData(1, model::GameState::draskel);
        // The purchase box lives with the shared views, over the level.
        GameRegister::Get<ui::AppMenu>().buyItemPopup = ui::BuyItemPopup::Layout()
                                                            .Build(&menu->Node().Parent()->Get<Widget>().Node())
                                                            .Node()
                                                            .Get<ui::BuyItemPopup>();
    }

    protocol::MerchantStructure merchant;
};

TEST_F(MerchantTest, AGoodIsPaidOnceHoweverOftenItIsBoughtAndTheWindowStaysForTheRest) {
    // ShowMerchant() takes an index into this list of the run, which is separate from the
    // merchants kept in the profile.
    profile.sceneData.availableMerchants = {merchant};
    ui::MerchantEventPopup& popup = *menu->merchantEventPopup;
    int hidden = 0;
    menu->ShowMerchant(0, {Owner::Forever(), [&] { ++hidden; }});
    EXPECT_TRUE(Paused());
    // Closing during the opening tween would resume the game behind the window.
    popup.Hide();
    EXPECT_TRUE(popup.IsOpen());
    ASSERT_TRUE(RunUntil([&] { return !popup.IsAnimating(); }, 5));

    EXPECT_TRUE(popup.itemCells[1]->Node().IsActive());
    EXPECT_FALSE(popup.itemCells[2]->Node().IsActive());
    // The spacing follows the number of goods: two slots filled, so the constant for two applies.
    EXPECT_EQ(popup.cellsLayoutGroup->Options().spacing, ui::MerchantEventPopup::TWO_ITEM_SPACING);
    EXPECT_TRUE(popup.itemCells[1]->purchasedIcon->IsActive());
    EXPECT_FALSE(popup.itemCells[1]->button->IsInteractable());
    // Met at once: the merchant is not offered again in this run, and its offer for the chapter is gone.
    EXPECT_TRUE(profile.sceneData.metMerchants->contains(protocol::MerchantType::SCROLL));
    EXPECT_TRUE(profile.merchants.at(0).slotsByChapter.empty());

    // Buying takes two steps: the cell's button opens the purchase box, and the button there sends
    // the request. The script waits for the box before tapping it.
    driver.Run(R"(
        tap MerchantEventPopup/MerchantItemCell#1/Buy
        until BuyItemPopup/Buy
        tap BuyItemPopup/Buy
    )");
    // Repeats the purchase while the first is unanswered. Only one price may be missing
    // afterwards, on the server and on the client.
    popup.onBuyButtonClick();
    popup.Hide();
    EXPECT_TRUE(popup.IsOpen()) << "a close while the purchase is on its way would lose its answer";
    Settle();
    RunFor(1);
    EXPECT_EQ(ServerCredits(), kCredits - kPrice);
    EXPECT_EQ(profile.credits, kCredits - kPrice);
    // One award of 3 scrolls; a purchase carried out twice would leave 6.
    EXPECT_EQ(profile.GetScrollsCount(protocol::CurrencyType::BELT_SCROLL), 3);
    EXPECT_TRUE(popup.itemCells[0]->IsConsumed());
    EXPECT_TRUE(popup.IsOpen());
    // The paid good is marked as consumed, but the window stays up and reports its close only when
    // the player leaves.
    EXPECT_EQ(hidden, 0);

    popup.Hide();
    RunFor(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(MerchantTest, ALevelUpPickOverTheMerchantClosesAndLeavesTheFightStillBehindTheMerchant) {
    profile.sceneData.availableMerchants = {merchant};
    ui::MerchantEventPopup& popup = *menu->merchantEventPopup;
    int merchantHidden = 0;
    // The merchant opens first and the pick comes over it, so two windows hold the game at once.
    // The pause has to last until both have let go, whichever closes first.
    menu->ShowMerchant(0, {Owner::Forever(), [&] { ++merchantHidden; }});
    auto& pool = GameRegister::Get<battle::AdventureAbilitiesController>();
    pool.ResetAbilities();
    std::vector<AbilityType> picked;
    int pickHidden = 0;
    ui::NewAbilityWindow& window = *menu->newAbilityWindow;
    menu->ShowAbilityChoice(5, {Owner::Forever(), [&](AbilityType type) { picked.push_back(type); }},
                            {Owner::Forever(), [&] { ++pickHidden; }});
    ASSERT_TRUE(RunUntil([&] { return !window.IsSpinning() && !window.IsAnimating(); }, 5));
    window.cells[0]->OnPointerClick();
    RunFor(1);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(pickHidden, 1);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(Paused()) << "the merchant's window still stands over the fight";
    popup.Hide();
    RunFor(1);
    EXPECT_EQ(merchantHidden, 1);
    EXPECT_FALSE(Paused());
}

/// A character's window and a level-up's pick asked for a few frames apart, either first.
struct PickAndCharacter {
    std::string character;
    bool pickFirst;
    int framesApart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type; a failed case is then described in words.
void PrintTo(const PickAndCharacter& one, std::ostream* out) {
    *out << one.character << (one.pickFirst ? " after" : " before") << " the pick, " << one.framesApart
         << " frames apart";
}

class PickOverCharacterTest : public MerchantTest, public ::testing::WithParamInterface<PickAndCharacter> {
protected:
    /// Opens the character's window; it reports its close through `closed`.
    void OpenCharacter() {
        const std::string& character = GetParam().character;
        // Counts into the fixture rather than into a local, because the callback runs long after
        // this function has returned.
        const Action close{Owner::Forever(), [this] { ++closed; }};
        if (character == "Merchant") return menu->ShowMerchant(0, close);
        if (character == "Trainer") return menu->ShowTrainer(AbilityType::Heal, {}, close);
        // The angel is given no callback for its close, just an empty one for the choice, so
        // closed stays 0 for it and the test expects that.
        if (character == "Angel") return menu->ShowAngel({AbilityType::Heal}, {});
        // Any other name, "Wheel" in the cases below, ends up here; Character() falls through in
        // the same way and the two must agree.
        menu->ShowFortuneWheel(close);
    }

    // Returns the common base of the four popups, so a single test body can check and close
    // whichever one the parameter names.
    ui::Tweened<ui::GamePausingUIWindow>& Character() {
        const std::string& character = GetParam().character;
        if (character == "Merchant") return *menu->merchantEventPopup;
        if (character == "Trainer") return *menu->trainerEventPopup;
        if (character == "Angel") return *menu->angelEventPopup;
        return *menu->fortuneWheelPopup;
    }

    int closed = 0;
};

TEST_P(PickOverCharacterTest, ThePickSpinsAndIsTakenAndTheCharacterIsThenUsable) {
    profile.sceneData.availableMerchants = {merchant};
    GameRegister::Get<battle::AdventureAbilitiesController>().ResetAbilities();
    ui::NewAbilityWindow& pick = *menu->newAbilityWindow;
    std::vector<AbilityType> picked;
    int pickHidden = 0;
    const auto openPick = [&] {
        menu->ShowAbilityChoice(3, {Owner::Forever(), [&](AbilityType type) { picked.push_back(type); }},
                                {Owner::Forever(), [&] { ++pickHidden; }});
    };
    if (GetParam().pickFirst) {
        openPick();
        // With 0 frames both windows are asked for in the same frame; with a few frames the second
        // arrives while the first is still opening.
        RunFrames(GetParam().framesApart);
        OpenCharacter();
    } else {
        OpenCharacter();
        RunFrames(GetParam().framesApart);
        openPick();
    }
    // The pick has to be up in either order: asked for second it opens over the character, and
    // asked for first it is not pushed out by it.
    ASSERT_TRUE(pick.IsOpen());
    ASSERT_TRUE(
        RunUntil([&] { return !pick.IsSpinning() && !pick.IsAnimating(); }, ui::NewAbilityWindow::kMaxSpinSeconds + 1))
        << "the pick's reel never stopped";
    pick.cells[1]->OnPointerClick();
    RunFor(1);
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(pickHidden, 1);
    EXPECT_FALSE(pick.IsOpen());

    ui::Tweened<ui::GamePausingUIWindow>& character = Character();
    ASSERT_TRUE(character.IsOpen());
    // The pick may have interrupted the character's opening tween. A window stuck in that tween
    // would count as open but refuse every close.
    EXPECT_FALSE(character.IsAnimating());
    EXPECT_TRUE(Paused()) << "the character's window still stands over the fight";
    character.Hide();
    RunFor(1);
    EXPECT_FALSE(character.IsOpen());
    EXPECT_EQ(closed, GetParam().character == "Angel" ? 0 : 1);
    EXPECT_FALSE(Paused());
}

std::vector<PickAndCharacter> PickAndCharacterCases() {
    std::vector<PickAndCharacter> cases;
    for (const char* character : {"Merchant", "Trainer", "Angel", "Wheel"}) {
        for (const bool pickFirst : {true, false}) {
            // Four characters, two orders and four gaps make 32 cases.
            for (const int frames : {0, 1, 2, 5}) cases.push_back({character, pickFirst, frames});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachOrder, PickOverCharacterTest, ::testing::ValuesIn(PickAndCharacterCases()),
                         [](const ::testing::TestParamInfo<PickAndCharacter>& info) {
                             // Builds names such as MerchantAfterPick0. They must be unique and
                             // free of spaces and punctuation, which rules out the text that
                             // PrintTo() writes.
                             return info.param.character + (info.param.pickFirst ? "AfterPick" : "BeforePick") +
                                    std::to_string(info.param.framesApart);
                         });

// After a boss the wheel and the merchant stand together by the exit, and the boss's coins may bring a level.
TEST_F(MerchantTest, APickTheWheelAndTheMerchantAskedForInOneFrameEachCloseOnceAndThenTheFightGoesOn) {
    profile.sceneData.availableMerchants = {merchant};
    // Without video attempts the popup closes by itself after the free spin, which the end of this
    // test waits for.
    profile.adsWheelAttempts = 0;
    GameRegister::Get<battle::AdventureAbilitiesController>().ResetAbilities();
    ui::NewAbilityWindow& pick = *menu->newAbilityWindow;
    ui::MerchantEventPopup& trader = *menu->merchantEventPopup;
    ui::FortuneWheelEventPopup& wheel = *menu->fortuneWheelPopup;
    int picked = 0, pickHidden = 0, traderHidden = 0, wheelHidden = 0;
    // All three are asked for before a single frame runs. They are then dealt with from the top
    // down, in the reverse order of asking: the pick, the merchant, the wheel.
    menu->ShowFortuneWheel({Owner::Forever(), [&] { ++wheelHidden; }});
    menu->ShowMerchant(0, {Owner::Forever(), [&] { ++traderHidden; }});
    menu->ShowAbilityChoice(3, {Owner::Forever(), [&](AbilityType) { ++picked; }},
                            {Owner::Forever(), [&] { ++pickHidden; }});
    ASSERT_TRUE(
        RunUntil([&] { return !pick.IsSpinning() && !pick.IsAnimating(); }, ui::NewAbilityWindow::kMaxSpinSeconds + 1))
        << "the pick's reel never stopped";
    // Taps by path are used here because the window has to be reachable for the player and not
    // only respond to its handler while others stand beneath it.
    driver.Run("wait 1\ntap NewAbilityWindow/Ability2\nwait 1");
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(pickHidden, 1);
    EXPECT_TRUE(Paused());
    driver.Run("tap MerchantEventPopup/Close\nwait 1");
    EXPECT_EQ(traderHidden, 1);
    EXPECT_TRUE(Paused()) << "the wheel still stands over the fight";
    driver.Run("tap FortuneWheelEventPopup/FreeWheel/Spin");
    ASSERT_TRUE(RunUntil([&] { return !wheel.IsOpen(); }, 15)) << "the wheel stood still";
    EXPECT_EQ(wheelHidden, 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(trader.IsOpen());
}

TEST_F(MerchantTest, EachGoodIsNamedAnItemByItsOwnNameAndAnyOtherByItsKind) {
    // Built on its own, outside the merchant's window, so that any good can be put into it without
    // an offer or a purchase.
    ui::MerchantItemCell& cell = ui::MerchantItemCell::Layout().Build(&menu->Node()).Node().Get<ui::MerchantItemCell>();
    protocol::MerchantSlotStructure slot = merchant.slotsByChapter[0].slots[0];
    // The scroll takes its name from its currency's resource, while the reroll rune has no item of
    // its own and is named by its award kind.
    const std::pair<protocol::GenericAwardStructure, std::string> goods[] = {
        {slot.awards[0], Localization::Translate(GameRegister::Get<config::ResourceManager>()
                                                     .GetCurrencyResource(protocol::CurrencyType::BELT_SCROLL)
                                                     .nameKey)},
        {{.awardKind = protocol::AwardKindEnum::EQUIP_REROLL_RUNE, .count = 10},
         Localization::Translate("EQUIP_REROLL_RUNE")},
    };
    for (const auto& [award, name] : goods) {
        slot.awards = {award};
        cell.Init(slot, {}, 1);
        EXPECT_EQ(cell.itemName->GetText(), name);
    }
    // An item's count is its level, written as its purchase popup and every item cell write it.
    slot.awards = {{.awardKind = protocol::AwardKindEnum::EQUIPMENT,
                    .count = 3,
                    .itemId = static_cast<int16_t>(protocol::CurrencyType::BELT_GREEN)}};
    cell.Init(slot, {}, 1);
    EXPECT_EQ(cell.amount->GetText(), Format(Localization::Translate("ItemLevel"), 3));
}

TEST_F(MerchantTest, AMerchantWithNothingForThisHeroOpensNoWindowButCountsAsMet) {
    // Ties the only offer to a hero the player does not have. It is changed before the copy into
    // the run's list, so the run meets the changed merchant.
    merchant.slotsByChapter[0].heroId = 999;
    profile.sceneData.availableMerchants = {merchant};
    int hidden = 0;
    menu->ShowMerchant(0, {Owner::Forever(), [&] { ++hidden; }});
    // The list has one merchant, so index 7 is past its end; it has to be ignored in the same way,
    // without a window or a pause.
    menu->ShowMerchant(7, {Owner::Forever(), [&] { ++hidden; }});
    RunFor(1);
    EXPECT_FALSE(menu->merchantEventPopup->IsOpen());
    EXPECT_FALSE(Paused());
    // No window opened, so there is no close to report. A caller that waits for this callback
    // before going on would wait in vain.
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(profile.sceneData.metMerchants->contains(protocol::MerchantType::SCROLL));
}

TEST_F(LevelWindowsTest, TheNewChapterShowsTheAbilitiesThatFitItsCellsAndClosesOnce) {
    auto& window = ui::NewChapterUnblockedWindow::Layout()
                       .Build(&menu->Node().Parent()->Get<Widget>().Node())
                       .Node()
                       .Get<ui::NewChapterUnblockedWindow>();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::ChapterResource* second = resources.GetChapterSceneByNumber(2);
    ASSERT_NE(second, nullptr);
    // Takes the chapter's number, whereas Show() below takes the id of its resource.
    const std::vector<AbilityType> brought = ui::NewChapterUnblockedWindow::NewAbilitiesOf(2);
    // The case needs more abilities than cells; with fewer, the loop below would not show that the
    // surplus is left out.
    ASSERT_GT(brought.size(), window.abilityCells.size()) << "the table brings more than the window has cells for";
    int closed = 0;
    window.Show(second->id, {Owner::Forever(), [&] { ++closed; }});
    RunFor(1);
    EXPECT_TRUE(window.newAbilitiesText->IsActive());
    for (size_t i = 0; i < window.abilityCells.size(); ++i) {
        EXPECT_TRUE(window.abilityCells[i]->Node().IsActive());
        // The cells take the first abilities in the order in which the chapter lists them.
        EXPECT_EQ(window.abilityCells[i]->Type(), brought[i]);
    }
    window.Hide();
    // The second call arrives while the first is still closing the window and must not report the
    // close again.
    window.Hide();
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window.IsOpen());

    // A chapter that brings nothing new says nothing of abilities.
    EXPECT_TRUE(ui::NewChapterUnblockedWindow::NewAbilitiesOf(1000).empty());
}

}  // namespace
}  // namespace zarn::test
