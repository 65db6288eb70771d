#include <gtest/gtest.h>

#include "config/resources/resource_manager.h"
#include "engine/core/time.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/events_controller.h"
#include "scene/runner/gateway.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/battle/merchant_event_popup.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

/// A merchant of one good, three belt scrolls for 50 crystals, for any chapter and hero.
protocol::MerchantStructure ScrollMerchant() {
    protocol::MerchantSlotStructure good;
    good.withdraw =
        protocol::GenericWithdrawStructure{.withdrawKind = protocol::WithdrawKindEnum::CREDITS, .count = 50};
    good.awards = {{.awardKind = protocol::AwardKindEnum::SCROLL,
                    .count = 3,
                    .itemId = static_cast<int16_t>(protocol::CurrencyType::BELT_SCROLL)}};
    protocol::MerchantStructure merchant;
    merchant.type = protocol::MerchantType::SCROLL;
    merchant.slotsByChapter = {protocol::MerchantChapterStructure{.slots = {good}}};
    return merchant;
}

/// The characters standing in the level.
std::vector<battle::EventInteraction*> Standing() {
    std::vector<battle::EventInteraction*> found = Scene::FindAllComponents<battle::EventInteraction>();
    std::erase_if(found, [](const battle::EventInteraction* character) { return !character->Node().IsActive(); });
    return found;
}

/// The level's monsters fall, and its gate opens.
void OpenTheGate(drive::Driver& driver) {
    for (battle::AiCreature* monster : battle::GameContext::Current().currentGame->GetCreatures()) {
        if (auto* body = dynamic_cast<Component*>(monster->behaviour.Get())) body->Node().SetActive(true);
        monster->hp.ChangeTo(0, true);
    }
    const std::vector<battle::Gateway*> gates = Scene::FindAllComponents<battle::Gateway>();
    ASSERT_EQ(gates.size(), 1u);
    ASSERT_TRUE(driver.RunUntil([&] { return gates.front()->IsOpened(); }, 10)) << "the gate did not open";
}

/// The frame, counted from the hero's step into the open gate, in which the merchant by the exit opens: -1 is the same
/// frame before the gate ends the stage, 0 the same frame after it.
class LevelExitWindowsTest : public LiveLevelFixture, public ::testing::WithParamInterface<int> {
protected:
    LevelExitWindowsTest() { RunState().availableMerchants = {ScrollMerchant()}; }

    static ui::SceneMenu& Menu() { return *ui::AppMenu::Main().sceneMenu; }

    void ShowMerchant() {
        Menu().ShowMerchant(0, {Owner::Forever(), [this] { ++merchantClosed; }});
    }

    /// The run's experience reaches the next level: the coins that the gate gathers bring it.
    static void GainALevel() {
        auto& levels = GameRegister::Get<battle::AdventureLevelUpController>();
        const auto& resources = GameRegister::Get<config::ResourceManager>();
        int total = 0;
        for (int level = 1; level <= levels.CurrentLvl(); ++level) total += resources.GetAdventureExperience(level);
        RunState().experience = static_cast<float>(total);
        levels.UpdateExp(battle::PickupType::Coin);
    }

    int merchantClosed = 0;
};

TEST_P(LevelExitWindowsTest, ALevelUpAtTheGateAndTheMerchantBothWorkAndPlayGoesOn) {
    const int merchantFrame = GetParam();
    const std::vector<battle::Gateway*> gates = Scene::FindAllComponents<battle::Gateway>();
    ASSERT_EQ(gates.size(), 1u);
    battle::Gateway& gate = *gates.front();
    bool entered = false;
    Lifetime watching;
    gate.Entered.Subscribe(watching, [&] {
        if (std::exchange(entered, true)) return;
        GainALevel();
        if (merchantFrame < 0) ShowMerchant();
    });
    for (battle::AiCreature* monster : Context().currentGame->GetCreatures()) {
        if (auto* body = dynamic_cast<Component*>(monster->behaviour.Get())) body->Node().SetActive(true);
        monster->hp.ChangeTo(0, true);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return gate.IsOpened(); }, 10));
    // After the level's own handler, which ends the stage.
    gate.Entered.Subscribe(watching, [&] {
        if (merchantFrame == 0) ShowMerchant();
    });
    Run("autoplay on");
    ASSERT_TRUE(driver.RunUntil([&] { return entered; }, 60)) << "the hero did not reach the gate";
    Run("autoplay off");
    for (int frame = 0; frame < merchantFrame; ++frame) driver.RunFrame();
    if (merchantFrame > 0) ShowMerchant();

    ui::NewAbilityWindow& pick = *Menu().newAbilityWindow;
    ui::MerchantEventPopup& popup = *Menu().merchantEventPopup;
    ASSERT_TRUE(driver.RunUntil([&] { return pick.IsOpen(); }, 2)) << "the level-up offered no pick";
    ASSERT_TRUE(popup.IsOpen());
    // Each owed pick spins, stops and is taken.
    for (int picks = 0; picks < kMostPicks && pick.IsOpen(); ++picks) {
        ASSERT_TRUE(driver.RunUntil([&] { return !pick.IsSpinning() && !pick.IsAnimating(); },
                                    ui::NewAbilityWindow::kMaxSpinSeconds + 1))
            << "the pick's reel never stopped";
        EXPECT_TRUE(Menu().battleUI->Node().IsActiveInHierarchy());
        Run("wait 1\ntap NewAbilityWindow/Ability2\nwait 1");
    }
    EXPECT_FALSE(pick.IsOpen());
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.IsAnimating());
    EXPECT_EQ(Time::Scale(), 0) << "the merchant still stands over the fight";
    Run("tap MerchantEventPopup/Close\nwait 1");
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(merchantClosed, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Menu().battleUI->Node().IsActiveInHierarchy());
    // The next stage plays: the hero walks.
    const Vector3 from = Player().Position();
    Run("key W 0.8");
    EXPECT_GT(glm::length(Player().Position() - from), 0.5f);
}

// After a boss, with a merchant's stage next, the wheel and the merchant stand in one place before the exit, and the
// hero walks into both at once.
TEST_F(LiveLevelFixture, TheWheelAndTheMerchantMetTogetherBothOpenAndBothLeaveOnceClosed) {
    RunState().availableMerchants = {ScrollMerchant()};
    ASSERT_NO_FATAL_FAILURE(OpenTheGate(driver));
    TakeOfferedPicks();
    auto& events = GameRegister::Get<battle::EventsController>();
    events.SpawnNpc(battle::AdventureEventType::FortuneWheel);
    events.SpawnNpc(battle::AdventureEventType::Merchant);
    ASSERT_EQ(Standing().size(), 2u);
    ui::SceneMenu& menu = *ui::AppMenu::Main().sceneMenu;
    Run("autoplay on");
    ASSERT_TRUE(driver.RunUntil([&] { return menu.merchantEventPopup->IsOpen(); }, 30)) << "the hero met no merchant";
    Run("autoplay off");
    ASSERT_TRUE(menu.fortuneWheelPopup->IsOpen());
    // The coins of the fallen bring a level meanwhile, whose pick opens over both.
    std::ignore = driver.RunUntil(IsChoiceOpen, 3);
    TakeOfferedPicks();
    Run("tap MerchantEventPopup/Close\nwait 1");
    Run("tap FortuneWheelEventPopup/FreeWheel/Spin\nuntil FortuneWheelEventPopup/TapToClose 20\n"
        "tap FortuneWheelEventPopup/TapToClose\ngone FortuneWheelEventPopup\nwait 1");
    EXPECT_TRUE(Standing().empty()) << "a character stays by the exit after its window has closed";
}

// A character comes from the level's pool and goes back to it with the level, so the merchant of a later stage is the
// first one's object handed out again. The first appears under the hero, who stands still; the second is walked into.
TEST_F(LiveLevelFixture, AMerchantOpensWhereverTheHeroMeetsItAndAgainOnALaterStage) {
    ui::MerchantEventPopup& popup = *ui::AppMenu::Main().sceneMenu->merchantEventPopup;
    for (const bool walkedInto : {false, true}) {
        SCOPED_TRACE(walkedInto ? "walked into on a later stage" : "appearing under the hero");
        RunState().availableMerchants = {ScrollMerchant()};
        ASSERT_NO_FATAL_FAILURE(OpenTheGate(driver));
        TakeOfferedPicks();
        GameRegister::Get<battle::EventsController>().SpawnNpc(battle::AdventureEventType::Merchant);
        const std::vector<battle::EventInteraction*> standing = Standing();
        ASSERT_EQ(standing.size(), 1u);
        if (walkedInto) {
            Run("autoplay on");
        } else {
            Player().SetPosition(standing.front()->Node().Position());
            Run("wait 0.3");
            EXPECT_FALSE(popup.IsOpen()) << "the merchant opened before it had come";
        }
        ASSERT_TRUE(driver.RunUntil([&] { return popup.IsOpen(); }, 30)) << "the hero met no merchant";
        Run("autoplay off");
        std::ignore = driver.RunUntil(IsChoiceOpen, 3);
        TakeOfferedPicks();
        Run("tap MerchantEventPopup/Close\nwait 1");
        EXPECT_TRUE(Standing().empty()) << "the merchant stays by the exit after its window has closed";
        if (!walkedInto) EnterNextStage();
        SetMonstersAside();
    }
}

INSTANTIATE_TEST_SUITE_P(EachFrame, LevelExitWindowsTest, ::testing::Values(-1, 0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Before") : "After" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zarn::test
