/*
 * Starts the menu between games, moves its carousel from page to page and keeps the bottom bar,
 * the saved tab and the pages' data in step. A request goes through GoToScreen, which scrolls the
 * carousel; the carousel's selectionChanged event comes back to OnTabChanged, which tells the tabs
 * and the bar. EnableTab and DisableTab change the set of pages, so they have the carousel collect
 * them again and pass on to Reselect, which repeats the selection a frame later. Init comes first,
 * as it subscribes to that event.
 */
#include "ui/menus/main_menu.h"

#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/carousel.h"
#include "foundation/game_register.h"
#include "ui/battle/scene_menu.h"
#include "ui/campaign/chapter_reward_window.h"
#include "ui/campaign/chapter_selection_window.h"
#include "ui/core/exit_application_utils.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/fuse_equipment_menu.h"
#include "ui/hero/talents_menu.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/change_name_popup.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/battle_pass_window.h"
#include "ui/shop/inbox_popup.h"
#include "ui/shop/offers_popup.h"

namespace zarn::ui {
namespace {

constexpr MainMenuScreenIndex kDefaultTab = MainMenuScreenIndex::RUNNER;

// Guards both the reading and the writing of the saved tab, so a stored 0, which is BANK, opens
// RUNNER instead.
bool IsPlayTab(MainMenuScreenIndex index) {
    return index == MainMenuScreenIndex::RUNNER || index == MainMenuScreenIndex::CAMPAIGN;
}

}  // namespace

// Apart from sceneMenu, the references used here are not checked, so the layout must have bound
// them before this runs.
void MainMenu::Init() {
    topMenu->Init();
    bottomMenu->Init(*this);
    campaignMenu->Init();
    runnerMenu->Init();
    equipmentMenu->Init();
    chapterRewardWindow->Init();
    chapterSelectionWindow->Init();
    talentsMenu->ReInit();

    // The stored number is cast without a range check. That holds because a value outside the
    // enum, such as 9, fails IsPlayTab and never becomes an index into tabs.
    const auto saved =
        static_cast<MainMenuScreenIndex>(Preferences::GetInt(kSavedTabKey, static_cast<int>(kDefaultTab)));
    GoToScreen(IsPlayTab(saved) ? saved : kDefaultTab, true, false);
    StartRoutine(StartMusicNextFrame());
    screenMenuScrollView->selectionChanged.Subscribe(this, &MainMenu::OnTabChanged);
    // The first page was chosen before anyone listened, so the bar is told now.
    bottomMenu->instantIndicatorMove = true;
    bottomMenu->OnSelectionChange();
    bottomMenu->instantIndicatorMove = false;
    changeNamePopup->Init();
    if (sceneMenu) sceneMenu->Init();
}

Routine MainMenu::StartMusicNextFrame() {
    co_await NextFrame();
    Audio::StartPlaylist("MainThemeController", "MainTheme");
}

// A missing or inactive tab ends the call after the two windows are hidden: no scroll, no event,
// nothing saved.
void MainMenu::GoToScreen(MainMenuScreenIndex screen, bool instant, bool store) {
    // Both cover the whole menu, and would otherwise stay over the page that the player is sent to.
    if (fuseEquipmentMenu) fuseEquipmentMenu->Hide();
    if (chapterRewardWindow) chapterRewardWindow->Hide();
    MainMenuTab* tab = TabOf(screen);
    if (!tab || !tab->Node().IsActive()) return;
    // The position is asked of the carousel, not taken from the enum, because a disabled tab
    // leaves the row. Without BANK, RUNNER stands at 1 although its enum value is 2.
    screenMenuScrollView->ScrollTo(screenMenuScrollView->IndexOf(tab->Node()),
                                   instant ? Carousel::Move::Instant : Carousel::Move::Animated);
    if (screen == MainMenuScreenIndex::BANK) {
        if (BankMenu* bank = bankMenu.Get()) bank->Refresh();
    }
    // Nothing waits for the scroll, so listeners may hear of the page while an animated move is
    // still on its way.
    OnScreenChanged.Emit(screen);
    if (store && IsPlayTab(screen)) {
        Preferences::SetInt(kSavedTabKey, static_cast<int>(screen));
        Preferences::Save();
    }
}

// Every tab hears of the new page, not just the chosen one, so a tab can also react to being left.
void MainMenu::OnTabChanged(GameObject& page) {
    for (const Ref<MainMenuTab>& tab : tabs) {
        if (tab) tab->OnNewTabSelected(page);
    }
    bottomMenu->OnSelectionChange();
}

void MainMenu::Show(bool updateCoins, bool updateCredits, MainMenuScreenIndex index) {
    Console::Log(Node().Name() + " Show: index=" + std::string(EnumName(index)));
    // A time scale left over from a level would otherwise carry on in the menu.
    Time::SetScale(1);
    Node().SetActive(true);
    if (sceneMenu) sceneMenu->SetEnabled(false);
    screenMenuScrollView->Recollect();
    GoToScreen(index, true, true);
    UpdateAllParameters(updateCoins, updateCredits);
}

void MainMenu::Hide() {
    Node().SetActive(false);
    if (sceneMenu) sceneMenu->SetEnabled(true);
}

void MainMenu::UpdateAllParameters(bool coins, bool credits) {
    campaignMenu->UpdateMenu();
    runnerMenu->UpdateMenu();
    BattlePassPanel::InitAll();
    topMenu->UpdateAllParameters(coins, credits);
    // A busy talents page is left alone, so that a refresh cannot reset it midway.
    if (!talentsMenu->IsBusy()) talentsMenu->ReInit();
    equipmentMenu->UpdateMenu();
    if (FuseEquipmentMenu* fuse = fuseEquipmentMenu.Get()) fuse->RefreshItems();
    if (BankMenu* bank = bankMenu.Get()) bank->Init();
    if (OffersPopup* offers = offersPopup.Get()) offers->UpdateTimers();
}

void MainMenu::UpdateEquipmentTab() {
    equipmentMenu->UpdateMenu();
}

void MainMenu::UpdatePlayTabs() {
    campaignMenu->UpdateMenu();
    runnerMenu->UpdateMenu();
    BattlePassPanel::InitAll();
}

void MainMenu::SetTimeRewardMark(bool visible) {
    campaignMenu->SetVisibleRedLabelOnTimeRewardButton(visible);
    runnerMenu->SetVisibleRedLabelOnTimeRewardButton(visible);
}

void MainMenu::SetLetterButtons(bool visible, int unreadCount) {
    LetterButton::SetAll(visible, unreadCount);
}

// Only the page selected at this moment is switched, so hide and show again while the same page is
// selected, and with the same mindTopPanel.
void MainMenu::SetEnableTabRender(bool enable, bool mindTopPanel) {
    bottomMenu->Node().SetActive(enable);
    background->SetActive(enable);
    if (MainMenuTab* selected = GetSelectedTab()) selected->SetEnable(enable);
    if (mindTopPanel) topMenu->Node().SetActive(enable);
}

void MainMenu::DisableTab(MainMenuScreenIndex type) {
    MainMenuTab* tab = TabOf(type);
    if (!tab) return;
    tab->Node().SetActive(false);
    // Once it is outside pages, the tab no longer counts as one of the carousel's children when
    // they are collected again on the next line.
    tab->Node().SetParent(pages->Parent(), Keep::Local);
    screenMenuScrollView->Recollect();
    Reselect(&tab->Node());
    bottomMenu->OnTabEnabled(type, false);
}

void MainMenu::EnableTab(MainMenuScreenIndex type) {
    MainMenuTab* tab = TabOf(type);
    if (!tab) return;
    tab->Node().SetParent(pages.Get(), Keep::Local);
    tab->Node().SetActive(true);
    // A page that returns joins its siblings at the end, so the ones present are renumbered in
    // enum order. If BANK comes back it gets 0, EQUIPMENTS 1 and so on; disabled tabs are skipped
    // and leave no gap.
    int sibling = 0;
    for (const Ref<MainMenuTab>& each : tabs) {
        if (each && each->Node().Parent() == pages.Get()) each->Node().SetSiblingIndex(sibling++);
    }
    screenMenuScrollView->Recollect();
    bottomMenu->OnTabEnabled(type, true);
    Reselect(nullptr);
}

void MainMenu::Reselect(GameObject* page) {
    // A hidden menu needs no correction, because Show collects the pages and selects one itself.
    // With a page given, the rest runs only if that page is the selected one; null accepts any
    // selection.
    if (!IsShowed()) return;
    MainMenuTab* selected = GetSelectedTab();
    if (!selected || (page && &selected->Node() != page)) return;
    StartRoutine(ReselectNextFrame(selected->Type));
}

Routine MainMenu::ReselectNextFrame(MainMenuScreenIndex type) {
    // Raised before the wait, so a selection change during that frame also moves the indicator at
    // once. The frame lets the changed row of pages settle before the scroll.
    bottomMenu->instantIndicatorMove = true;
    co_await NextFrame();
    GoToScreen(type, true, true);
    bottomMenu->OnSelectionChange();
    bottomMenu->instantIndicatorMove = false;
}

bool MainMenu::IsTabActive(MainMenuScreenIndex type) const {
    MainMenuTab* tab = TabOf(type);
    return tab && tab->Node().IsActive();
}

bool MainMenu::IsShowed() const {
    return Node().IsActiveInHierarchy();
}

bool MainMenu::IsRunnerTabActive() const {
    // Asks the bar for its active button, whereas GetSelectedIndex asks the carousel.
    return bottomMenu->GetActiveButtonType() == MainMenuScreenIndex::RUNNER;
}

MainMenuTab* MainMenu::GetSelectedTab() const {
    GameObject* selected = screenMenuScrollView->Selected();
    return selected ? selected->Find<MainMenuTab>() : nullptr;
}

MainMenuScreenIndex MainMenu::GetSelectedIndex() const {
    MainMenuTab* tab = GetSelectedTab();
    return tab ? tab->Type : kDefaultTab;
}

void MainMenu::EnableSwipeDetection(bool value) {
    screenMenuScrollView->swipeEnabled = value;
}

void MainMenu::OnExit() {
    GameRegister::Get<ExitApplicationUtils>().OnExit();
}

}  // namespace zarn::ui
