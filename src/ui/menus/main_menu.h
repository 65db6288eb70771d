#pragma once

#include <array>

#include "controllers/roles/main_menu_view.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::inline engine {
class Carousel;
}

namespace zarn::ui {

class BankMenu;
class BattlePassWindow;
class BottomMenu;
class ChatMenu;
class InboxLetterPopup;
class InboxPopup;
class InstallAppPopup;
class OffersPopup;
class OpenChestWindow;
class RateApplicationPopup;
class SimpleBankMenu;
class UnlockChestRewardPopup;
class BuyItemPopup;
class CampaignMenu;
class ChangeNamePopup;
class ChapterRewardWindow;
class ChapterSelectionWindow;
class NewChapterUnblockedWindow;
class CoinsPurchaseBox;
class CrystalPurchaseBox;
class DisassemblePopup;
class EnergyPurchaseBox;
class EquipmentMenu;
class FastBattlePopup;
class FuseEquipmentMenu;
class FuseResultWindow;
class GettingRewardChestEffect;
class CurrencyItemInfoPopup;
class HeroInfoPopup;
class HeroPurchasePopup;
class ItemPropertiesPopup;
class IntroBehaviour;
class ItemSpecificationMenu;
class LevelUpPopup;
class RateApplicationPopup;
class RewardingPopup;
class LoadingScreen;
class MessageBoxBehaviour;
class NetworkIndicator;
class PopupMessageBehaviour;
class RunnerMenu;
class SceneMenu;
class SettingsMenu;
class TalentUpgradeWindow;
class TalentsMenu;
class TimeRewardPopup;
class TopMenu;
class View;

/// The screen between games. It owns every menu window and the pages, which the bottom bar or a swipe changes.
class MainMenu final : public Component, public controllers::IMainMenuView {
public:
    static constexpr const char* kSavedTabKey = "SavedMainTabIndex";

    /// The whole menu, with the windows that cover it in drawing order.
    static View Layout();
    /// What must show in levels too, over the menu and over the levels' own windows: the shared popups, the splash,
    /// the loading screen, the message box, the spinner and the toasts.
    static View SharedLayout(MainMenu& menu);

    /// Once the profile is known.
    void Init();
    /// Back from a level or a race, or into one.
    void Show(bool updateCoins, bool updateCredits, MainMenuScreenIndex index);
    void Hide();
    /// Only `RUNNER` and `CAMPAIGN` are remembered across starts.
    void GoToScreen(MainMenuScreenIndex screen, bool instant, bool store);

    void UpdateAllParameters(bool coins, bool credits) override;
    void UpdateEquipmentTab() override;
    void UpdatePlayTabs() override;
    void SetTimeRewardMark(bool visible) override;
    void SetLetterButtons(bool visible, int unreadCount) override;

    /// Full-screen windows hide the pages and bars behind them.
    void SetEnableTabRender(bool enable, bool mindTopPanel);
    void EnableTab(MainMenuScreenIndex type);
    void DisableTab(MainMenuScreenIndex type);
    bool IsTabActive(MainMenuScreenIndex type) const;
    bool IsShowed() const;
    bool IsRunnerTabActive() const;
    MainMenuTab* GetSelectedTab() const;
    MainMenuScreenIndex GetSelectedIndex() const;
    MainMenuTab* TabOf(MainMenuScreenIndex type) const { return tabs[static_cast<size_t>(type)].Get(); }
    void EnableSwipeDetection(bool value);
    /// The back key at the main menu.
    void OnExit();

    /// In `MainMenuScreenIndex` order; empty where that page does not exist yet.
    std::array<Ref<MainMenuTab>, kMainMenuTabCount> tabs;
    Ref<RunnerMenu> runnerMenu;
    Ref<CampaignMenu> campaignMenu;
    Ref<EquipmentMenu> equipmentMenu;
    Ref<TalentsMenu> talentsMenu;
    Ref<TopMenu> topMenu;
    Ref<BottomMenu> bottomMenu;
    /// Over the pages, both bars and the menu's own windows.
    Ref<GettingRewardChestEffect> gettingRewardChestEffect;
    Ref<GameObject> background;
    Ref<GameObject> pages;
    Ref<Carousel> screenMenuScrollView;

    Ref<SettingsMenu> settingsMenu;
    Ref<ChangeNamePopup> changeNamePopup;
    Ref<EnergyPurchaseBox> energyPurchaseBox;
    Ref<CrystalPurchaseBox> crystalPurchaseBox;
    Ref<RewardingPopup> rewardingPopup;
    Ref<LevelUpPopup> levelUpPopup;
    Ref<CoinsPurchaseBox> coinsPurchaseBox;
    Ref<BuyItemPopup> buyItemPopup;
    Ref<BankMenu> bankMenu;
    Ref<SimpleBankMenu> simpleBankMenu;
    Ref<OffersPopup> offersPopup;
    Ref<InboxPopup> inboxPopup;
    Ref<InboxLetterPopup> inboxLetterPopup;
    Ref<BattlePassWindow> battlePassWindow;
    Ref<ChatMenu> chatMenu;
    Ref<InstallAppPopup> installAppPopup;
    Ref<OpenChestWindow> openChestWindow;
    Ref<UnlockChestRewardPopup> unlockChestRewardPopup;

    /// The windows of a running level; outside the menu, which hides while a level runs. The rest of the interface
    /// reaches them here, and only here.
    Ref<SceneMenu> sceneMenu;
    Ref<ItemSpecificationMenu> itemSpecificationMenu;
    Ref<ItemPropertiesPopup> itemPropertiesPopup;
    Ref<CurrencyItemInfoPopup> currencyItemInfoPopup;
    Ref<DisassemblePopup> disassemblePopup;
    Ref<FuseEquipmentMenu> fuseEquipmentMenu;
    Ref<FuseResultWindow> fuseResultWindow;
    Ref<TalentUpgradeWindow> talentUpgradeWindow;
    Ref<HeroPurchasePopup> heroPurchasePopup;
    Ref<HeroInfoPopup> heroInfoPopup;
    Ref<ChapterRewardWindow> chapterRewardWindow;
    Ref<ChapterSelectionWindow> chapterSelectionWindow;
    Ref<NewChapterUnblockedWindow> newChapterUnblockedWindow;
    Ref<FastBattlePopup> fastBattlePopup;
    Ref<TimeRewardPopup> timeRewardPopup;
    /// The rating's prompt after a game, and the same question behind the play pages' button.
    Ref<RateApplicationPopup> rateApplicationPopup;
    Ref<RateApplicationPopup> rateAppByRewardPopup;

    // Shared views that start-up gives to services.
    Ref<LoadingScreen> loadingScreen;
    Ref<IntroBehaviour> intro;
    Ref<PopupMessageBehaviour> popupMessage;
    Ref<NetworkIndicator> networkIndicator;
    Ref<MessageBoxBehaviour> msgBox;
    Ref<GameObject> loadingPopup;

    Event<MainMenuScreenIndex> OnScreenChanged;

private:
    void OnTabChanged(GameObject& page);
    void Reselect(GameObject* page);
    Routine StartMusicNextFrame();
    Routine ReselectNextFrame(MainMenuScreenIndex type);
};

}  // namespace zarn::ui
