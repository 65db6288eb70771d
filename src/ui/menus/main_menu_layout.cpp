/*
 * Describes two view trees, the menu itself and the views it shares with levels, and fills in
 * MainMenu's references on the way. An entry is usually a window's own Layout followed by Bind,
 * which ties the built component to a field of the menu; the menu's methods reach their pages and
 * windows through those fields. Later entries of a list draw over earlier ones, so an entry's
 * place decides what it can cover. The menu's tree has to be built before the shared one, which
 * uses its settings menu.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/carousel.h"
#include "ui/campaign/chapter_reward_window.h"
#include "ui/campaign/chapter_selection_window.h"
#include "ui/campaign/fast_battle_popup.h"
#include "ui/campaign/new_chapter_unblocked_window.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/intro.h"
#include "ui/core/kit.h"
#include "ui/core/loading_popup.h"
#include "ui/core/loading_screen.h"
#include "ui/core/message_box_behaviour.h"
#include "ui/core/network_indicator.h"
#include "ui/core/popup_message.h"
#include "ui/hero/currency_item_info_popup.h"
#include "ui/hero/disassemble_popup.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/fuse_equipment_menu.h"
#include "ui/hero/hero_info_popup.h"
#include "ui/hero/hero_purchase_popup.h"
#include "ui/hero/item_properties_popup.h"
#include "ui/hero/item_specification_menu.h"
#include "ui/hero/talents_menu.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/change_name_popup.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/crystal_purchase_box.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/settings_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/battle_pass_window.h"
#include "ui/shop/chat_menu.h"
#include "ui/shop/getting_reward_chest_effect.h"
#include "ui/shop/inbox_popup.h"
#include "ui/shop/install_app_popup.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/open_chest_window.h"
#include "ui/shop/rate_application.h"
#include "ui/shop/reward_chest_cell.h"
#include "ui/shop/simple_bank_menu.h"
#include "ui/shop/top_players_menu.h"

namespace zarn::ui {
namespace {

// Leaves 200 units free above the pages and 180 below them, where the two bars stand, and uses the
// full width. In a safe area 1920 high the pages get 1920 - 200 - 180 = 1540. If the height of a
// bar changes, the matching number here has to follow.
constexpr Insets kPagesInsets{0, 200, 0, 180};

}  // namespace

// Most pages are bound twice, once by their own type and once as a MainMenuTab in tabs. The index
// written here must equal the page's value in MainMenuScreenIndex, because TabOf turns the enum
// straight into an index: RUNNER is 2, so RunnerMenu goes into tabs[2]. The order in the group
// must match as well, since it is the order of the carousel at the start, and EnableTab later
// rebuilds the order from tabs.
View MainMenu::Layout() {
    return kit::Part<MainMenu>("MainMenu", [](MainMenu& self) -> Views {
        // Only the pages that exist are on the carousel; the bottom bar locks the others.
        const View pages = kit::Group("Pages", {BankMenu::Layout().Bind(self.bankMenu).Bind(self.tabs[0]),
                                                EquipmentMenu::Layout().Bind(self.equipmentMenu).Bind(self.tabs[1]),
                                                RunnerMenu::Layout().Bind(self.runnerMenu).Bind(self.tabs[2]),
                                                CampaignMenu::Layout().Bind(self.campaignMenu).Bind(self.tabs[3]),
                                                TalentsMenu::Layout().Bind(self.talentsMenu).Bind(self.tabs[4]),
                                                TopPlayersMenu::Layout().Bind(self.tabs[5])})
                               .Before([](Widget& widget) {
                                   // Both components go on the group's own node. The carousel has
                                   // to be there for the Bind of screenMenuScrollView to find it,
                                   // and the pages rely on this node too: HideWhenAway takes a
                                   // page's parent as the bounds of what is in view.
                                   widget.Add<Clipper>();
                                   widget.Add<Carousel>(CarouselOptions{.fitElements = true});
                               })
                               .Fill(kPagesInsets)
                               .Bind(self.pages)
                               .Bind(self.screenMenuScrollView);
        // The order is the drawing order. The wallpaper lies at the bottom, then the pages and
        // bars, then the windows. A window that can open from another has to come after it: the
        // item popups follow the offers and the battle pass, and FuseResultWindow follows
        // FuseEquipmentMenu. The chest effect is last, so it plays over everything in this list.
        // OfferPopupTimer draws nothing and is bound to nothing; it is listed so that its
        // component has a node in the tree.
        return {
            kit::Wallpaper("Background").Bind(self.background),
            // The bars and pages keep clear of a notch and a home bar; the wallpaper and the windows cover the screen.
            kit::Group("Safe",
                       {pages, BottomMenu::Layout().Bind(self.bottomMenu), TopMenu::Layout(self).Bind(self.topMenu)})
                .With<SafeArea>(),
            SettingsMenu::Layout().Bind(self.settingsMenu),
            ChangeNamePopup::Layout().Bind(self.changeNamePopup),
            EnergyPurchaseBox::Layout().Bind(self.energyPurchaseBox),
            CrystalPurchaseBox::Layout().Bind(self.crystalPurchaseBox),
            OpenChestWindow::Layout().Bind(self.openChestWindow),
            UnlockChestRewardPopup::Layout().Bind(self.unlockChestRewardPopup),
            ChatMenu::Layout().Bind(self.chatMenu),
            RateApplicationPopup::Layout().Bind(self.rateApplicationPopup),
            RateApplicationPopup::RewardLayout().Bind(self.rateAppByRewardPopup),
            OffersPopup::Layout().Bind(self.offersPopup),
            InboxPopup::Layout().Bind(self.inboxPopup),
            InstallAppPopup::Layout().Bind(self.installAppPopup),
            BattlePassWindow::Layout().Bind(self.battlePassWindow),
            InboxLetterPopup::Layout().Bind(self.inboxLetterPopup),
            kit::Part<OfferPopupTimer>("OfferPopupTimer", [](OfferPopupTimer&) { return Views{}; }),
            ItemSpecificationMenu::Layout().Bind(self.itemSpecificationMenu),
            ItemPropertiesPopup::Layout().Bind(self.itemPropertiesPopup),
            CurrencyItemInfoPopup::Layout().Bind(self.currencyItemInfoPopup),
            DisassemblePopup::Layout().Bind(self.disassemblePopup),
            FuseEquipmentMenu::Layout().Bind(self.fuseEquipmentMenu),
            FuseResultWindow::Layout().Bind(self.fuseResultWindow),
            TalentUpgradeWindow::Layout().Bind(self.talentUpgradeWindow),
            HeroPurchasePopup::Layout().Bind(self.heroPurchasePopup),
            HeroInfoPopup::Layout().Bind(self.heroInfoPopup),
            ChapterRewardWindow::Layout().Bind(self.chapterRewardWindow),
            ChapterSelectionWindow::Layout().Bind(self.chapterSelectionWindow),
            NewChapterUnblockedWindow::Layout().Bind(self.newChapterUnblockedWindow),
            FastBattlePopup::Layout().Bind(self.fastBattlePopup),
            TimeRewardPopup::Layout().Bind(self.timeRewardPopup),
            GettingRewardChestEffect::Layout().Bind(self.gettingRewardChestEffect),
        };
    });
}

// These views stand in a tree of their own because Hide deactivates the menu's node, and with it
// whatever is below that node. Order matters here too: the loading screen covers the purchase
// windows and popups, the message box comes after it so that a message can be read while loading,
// and the toasts lie over both. The network indicator is first, so any shared window may cover it.
// The last entry dereferences menu.settingsMenu, so Layout must have been built and bound by then.
View MainMenu::SharedLayout(MainMenu& menu) {
    return kit::Group(
        "SharedViews",
        {
            // Small and in the corner under the top bar, where it hides the least of any page, and
            // clear of a notch: under the player's level, above the play pages' chat buttons.
            kit::Group("IndicatorArea",
                       {NetworkIndicator::Layout().At(Align::kTopLeft, {62, -163}).Bind(menu.networkIndicator)})
                .With<SafeArea>(),
            CoinsPurchaseBox::Layout().Bind(menu.coinsPurchaseBox),
            BuyItemPopup::Layout().Bind(menu.buyItemPopup),
            SimpleBankMenu::Layout().Bind(menu.simpleBankMenu),
            RewardingPopup::Layout().Bind(menu.rewardingPopup),
            LevelUpPopup::Layout().Bind(menu.levelUpPopup),
            IntroBehaviour::Layout().Bind(menu.intro),
            LoadingScreen::Layout().Bind(menu.loadingScreen),
            MessageBoxBehaviour::Layout().Bind(menu.msgBox),
            LoadingPopup::Layout().Bind(menu.loadingPopup),
            PopupMessageBehaviour::Layout().Bind(menu.popupMessage),
            SettingsMenu::AudioControllers(*menu.settingsMenu),
        });
}

}  // namespace zarn::ui
