#include <gtest/gtest.h>

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/render_system.h"
#include "engine/widgets/carousel.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/hero_cell.h"
#include "ui/hero/hero_info_popup.h"
#include "ui/hero/hero_purchase_popup.h"
#include "ui/hero/heroes_scroll_panel.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using ui::HeroCellLook;

TEST(HeroCellLookTest, FadesSinksAndShrinksWithTheDistanceFromTheMiddle) {
    struct Case {
        float offset, alpha, y, scale;
    };
    // For cells 200 wide: the middle, half a cell, one cell either way, three cells and beyond.
    const Case cases[] = {
        {0, 1, 0, 1},           {100, 0.841667f, -4, 0.95f}, {-200, 0.683333f, -8, 0.9f}, {200, 0.683333f, -8, 0.9f},
        {600, 0.05f, -8, 0.9f}, {-2000, 0.05f, -8, 0.9f}};
    for (const Case& one : cases) {
        const HeroCellLook look = HeroCellLook::At(one.offset, 200);
        EXPECT_NEAR(look.alpha, one.alpha, 1e-5) << one.offset;
        EXPECT_NEAR(look.y, one.y, 1e-5) << one.offset;
        EXPECT_NEAR(look.scale, one.scale, 1e-5) << one.offset;
    }
    // A cell that has not been measured yet looks as the middle one does, not as a NaN.
    const HeroCellLook unmeasured = HeroCellLook::At(0, 0);
    EXPECT_EQ(unmeasured.alpha, 1);
    EXPECT_EQ(unmeasured.scale, 1);
}

/// The equipment page of a player who owns Finn and Liv, but not Stella, with Liv as the current hero.
class HeroesCarouselTest : public GameFixture {
protected:
    static constexpr int kFinn = 1, kLiv = 2, kStella = 3;

    HeroesCarouselTest() {
        game.Start();
        Run("until RunnerPage/Play 30\nwait 1");
        Profile().SetCurrentHero(kLiv);
        Run("tap Equipment\nuntil EquipmentPage/HeroName\nwait 0.5");
    }

    static model::UserProfile& Profile() { return GameRegister::Get<model::UserProfile>(); }
    static ui::HeroesScrollPanel& Panel() { return *ui::AppMenu::Main().equipmentMenu->heroesScrollPanel; }
    static Carousel& Heroes() { return *Panel().scrollView; }
    static ui::HeroCell& Cell(int heroId) { return *Panel().cells.at(heroId - 1); }
    static int Closings() { return Audio::TimesPlayed("WindowClose"); }
};

TEST_F(HeroesCarouselTest, OpensOnTheCurrentHeroAndMakesAnOwnedHeroCurrentWhereASwipeComesToRest) {
    EXPECT_FLOAT_EQ(Heroes().ScrollPosition(), 1);
    EXPECT_FALSE(Heroes().IsMoving());
    EXPECT_TRUE(Cell(kLiv).IsSelected());
    EXPECT_TRUE(Cell(kLiv).selectedIcon->IsActive());

    // Less than half a cell springs back; more comes to rest on the neighbour, which is current at once.
    const int closings = Closings();
    Run("drag Heroes/\"Liv\" 90 0\nwait 1");
    EXPECT_EQ(Profile().currentHeroId, kLiv);
    EXPECT_FLOAT_EQ(Heroes().ScrollPosition(), 1);
    Run("drag Heroes/\"Liv\" 140 0\nwait 1\nexpect EquipmentPage/HeroName \"Finn\"");
    EXPECT_EQ(Profile().currentHeroId, kFinn);
    EXPECT_TRUE(Cell(kFinn).IsSelected());
    EXPECT_FALSE(Cell(kLiv).IsSelected());
    // The hero info popup was closed all along, so nothing was heard closing.
    EXPECT_EQ(Closings(), closings);

    // A finger that rests before it lifts leaves the carousel on the nearest cell, however far it went.
    Run("drag Heroes/\"Finn\" -300 0\nwait 1\nexpect EquipmentPage/HeroName \"Liv\"");
    EXPECT_EQ(Profile().currentHeroId, kLiv);
}

TEST_F(HeroesCarouselTest, AHeroThatIsNotOwnedIsShownLockedAndOfferedButNotMadeCurrent) {
    // A tap brings a cell to the middle; the same distance as a flick goes a cell further than as a drag.
    Run("tap Heroes/\"Finn\"\nwait 1\nexpect EquipmentPage/HeroName \"Finn\"");
    Run("swipe Heroes/\"Finn\" -300 0\nuntil HeroPurchasePopup/BuyButton\nwait 0.5");
    EXPECT_EQ(Profile().currentHeroId, kFinn);
    EXPECT_EQ(ui::AppMenu::Main().equipmentMenu->SelectedHeroId(), kStella);
    EXPECT_TRUE(Cell(kStella).IsSelected());
    EXPECT_TRUE(Cell(kStella).lockIcon->IsActive());
    EXPECT_FALSE(Cell(kStella).selectedIcon->IsActive());
    EXPECT_TRUE(ui::AppMenu::Main().heroPurchasePopup->IsOpen());

    // Crystals short of the price: the player is told so, the popup closes, and nothing is bought.
    const int credits = Profile().credits;
    ASSERT_LT(credits, 300);
    Run("tap HeroPurchasePopup/BuyButton\ngone HeroPurchasePopup/BuyButton\nexpect \"Not enough *\"\nwait 1");
    EXPECT_EQ(Profile().credits, credits);
    EXPECT_FALSE(Profile().HasHero(kStella));
    EXPECT_FALSE(Server().Profile().unlockedSkins.value_or(std::set<int16_t>{}).contains(kStella));

    // Away and back, the carousel is on the current hero again.
    Run("tap Talents\nwait 1\ntap Equipment\nwait 1");
    EXPECT_FLOAT_EQ(Heroes().ScrollPosition(), 0);
    EXPECT_EQ(ui::AppMenu::Main().equipmentMenu->SelectedHeroId(), kFinn);
    Run("expect EquipmentPage/HeroName \"Finn\"\nabsent EquipmentPage/PurchaseButton");
}

// Offered after another, a hero whose product is missing or whose price cannot be read is not offered at all, so that
// the popup never sells the hero shown before.
TEST_F(HeroesCarouselTest, AHeroWhosePriceCannotBeReadIsNotOfferedForTheOneBefore) {
    ui::HeroPurchasePopup& popup = *ui::AppMenu::Main().heroPurchasePopup;
    config::PaymentResource& product =
        *GameRegister::Get<config::ResourceManager>().GetPaymentResource("hero.stella.1");
    const std::string price = product.priceString;
    const config::HeroResource stella = Cell(kStella).HeroRes();
    config::HeroResource unknown = stella;
    unknown.purchaseKey = "hero.nobody.1";
    const std::pair<const config::HeroResource*, std::string> cases[] = {{&unknown, price}, {&stella, "CREDITS"}};
    Run("allow \"Hero price cannot be read\"\nallow \"The hero's product is missing\"");
    for (const auto& [hero, badPrice] : cases) {
        SCOPED_TRACE(badPrice);
        product.priceString = price;
        popup.Show(stella);
        Run("until HeroPurchasePopup/BuyButton\nwait 0.5");
        product.priceString = badPrice;
        popup.Show(*hero);
        Run("wait 1\nabsent HeroPurchasePopup/BuyButton");
        EXPECT_FALSE(popup.IsOpen());
    }
    product.priceString = price;
    Run("logged \"The hero's product is missing: hero.nobody.1\" 1\nlogged \"Hero price cannot be read: CREDITS\" 1");
}

TEST_F(HeroesCarouselTest, AChangeOfHeroClosesAnOpenInfoPopupWithOneSound) {
    ui::HeroInfoPopup& info = *ui::AppMenu::Main().heroInfoPopup;
    info.Show(Cell(kLiv).HeroRes());
    Run("until HeroInfoPopup/Close\nwait 0.5");
    const int closings = Closings();
    ui::AppMenu::Main().equipmentMenu->SelectHero(Cell(kFinn).HeroRes());
    Run("gone HeroInfoPopup/Close");
    EXPECT_EQ(Closings(), closings + 1);
    info.Hide();
    ui::AppMenu::Main().equipmentMenu->SelectHero(Cell(kLiv).HeroRes());
    Run("wait 0.1");
    EXPECT_EQ(Closings(), closings + 1);
    EXPECT_EQ(Profile().currentHeroId, kLiv);
}

// The stage's camera would otherwise draw a picture nobody sees in every frame of the menus.
TEST_F(HeroesCarouselTest, TheStageDrawsOnlyWhileThePageIsOnTheScreen) {
    const auto stageDraws = [] { return RenderSystem::Get().Measure().drawCalls > 0; };
    EXPECT_TRUE(stageDraws());
    Run("tap Runner\nuntil RunnerPage/Play\nwait 0.5");
    EXPECT_FALSE(stageDraws());
    Run("tap Equipment\nuntil EquipmentPage/HeroName\nwait 0.5");
    EXPECT_TRUE(stageDraws());
}

}  // namespace
}  // namespace zarn::test
