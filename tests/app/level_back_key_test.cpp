#include <gtest/gtest.h>

#include "config/resources/price.h"
#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "protocol/profile/awards.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::test {
namespace {

protocol::Awards FiftyCoins() {
    return {{.awardKind = protocol::AwardKindEnum::COINS, .count = 50}};
}

/// What the scroll merchant sells.
protocol::GenericAwardStructure ThreeScrolls() {
    return {.awardKind = protocol::AwardKindEnum::SCROLL,
            .count = 3,
            .itemId = static_cast<int16_t>(protocol::CurrencyType::BELT_SCROLL)};
}

struct SharedPopup {
    const char* name;
    /// Opens it over the level and says whether it stands.
    void (*open)(ui::MainMenu& menu);
    bool (*isOpen)(const ui::MainMenu& menu);
};

const SharedPopup kSharedPopups[] = {
    {"CompactBank", [](ui::MainMenu& menu) { menu.simpleBankMenu->Show({}); },
     [](const ui::MainMenu& menu) { return menu.simpleBankMenu->Node().IsActiveInHierarchy(); }},
    {"CoinsPurchaseBox", [](ui::MainMenu& menu) { menu.coinsPurchaseBox->Show(100, {Owner::Forever(), [](bool) {}}); },
     [](const ui::MainMenu& menu) { return menu.coinsPurchaseBox->IsOpen(); }},
    {"MerchantsBuyPopup",
     [](ui::MainMenu& menu) { menu.buyItemPopup->Show(ThreeScrolls(), {protocol::WithdrawKindEnum::CREDITS, 50}, {}); },
     [](const ui::MainMenu& menu) { return menu.buyItemPopup->IsOpen(); }},
    {"RewardsPopup", [](ui::MainMenu& menu) { menu.rewardingPopup->Show(FiftyCoins(), "Rewards"); },
     [](const ui::MainMenu& menu) { return menu.rewardingPopup->IsOpen(); }},
    {"LevelUpPopup", [](ui::MainMenu& menu) { menu.levelUpPopup->Show(FiftyCoins(), "LevelUp"); },
     [](const ui::MainMenu& menu) { return menu.levelUpPopup->IsOpen(); }},
};

void PrintTo(const SharedPopup& popup, std::ostream* out) {
    *out << popup.name;
}

class LevelBackKeyTest : public LiveLevelFixture, public testing::WithParamInterface<SharedPopup> {};

// The shared popups stand above every window of the level. A pause menu opened under one could be neither seen nor
// answered, and would be left standing once the popup closed: the back key leaves the level as it is.
TEST_P(LevelBackKeyTest, TheBackKeyOverASharedPopupOpensNothingUnderIt) {
    ui::MainMenu& menu = ui::AppMenu::Main();
    GetParam().open(menu);
    Run("wait 1");
    ASSERT_TRUE(GetParam().isOpen(menu));
    const float scale = Time::Scale();
    Run("key Escape\nwait 1");
    EXPECT_FALSE(menu.sceneMenu->pauseMenu->IsOpen());
    EXPECT_TRUE(GetParam().isOpen(menu));
    EXPECT_EQ(Time::Scale(), scale);
}

INSTANTIATE_TEST_SUITE_P(InALevel, LevelBackKeyTest, testing::ValuesIn(kSharedPopups),
                         [](const testing::TestParamInfo<SharedPopup>& info) { return info.param.name; });

}  // namespace
}  // namespace zarn::test
