#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::inline engine {
class Widget;
}

namespace zarn::ui {

class MainMenu;
class NotificationLabel;
class View;

/// One page's button in the bottom bar: small while another page is shown, large while its own is.
class MainMenuTabBtn final : public Component {
public:
    void Init(Callback<void(MainMenuTabBtn&)> onClick);
    /// A disabled page's button shows a lock and does nothing.
    void SetEnable(bool enable);

    MainMenuScreenIndex type = MainMenuScreenIndex::RUNNER;
    Ref<GameObject> btn;
    Ref<Widget> btnRect;
    Ref<GameObject> bigBtn;
    Ref<Widget> bigBtnRect;
    Ref<GameObject> lockIcon;
    Ref<GameObject> tabIcon;
    Ref<NotificationLabel> btnNotificationLabel;
    Ref<NotificationLabel> bigBtnNotificationLabel;

private:
    Callback<void(MainMenuTabBtn&)> onClick_;
};

/// The bar of page buttons, with a highlight that follows the pages as they are swiped.
class BottomMenu final : public Component {
public:
    static View Layout();

    void Init(MainMenu& menu);
    void ToTab(MainMenuScreenIndex type);
    void OnSelectionChange();
    void OnTabEnabled(MainMenuScreenIndex type, bool enable);

    /// Badges, set on both forms of a button. The bank's counts free chest openings and coin videos left.
    void UpdateBankBtnNotificationCounter();
    /// First that holds: something to dress, a count of worn items ready for an upgrade, items to fuse.
    void UpdateEquipmentCellNotificationCounter();
    /// An arrow while a talent can be bought.
    void UpdateTalentCellNotificationCounter();
    void UpdateNotificationCounters();
    MainMenuScreenIndex GetActiveButtonType() const { return activeBtnType_; }

    Ref<Widget> indicator;
    Ref<Widget> btnsContainer;
    /// Every small and large form, in layout order.
    std::vector<Ref<Widget>> btnsRects;
    std::vector<Ref<MainMenuTabBtn>> tabBtns;
    bool instantIndicatorMove = false;

    MainMenuTabBtn* ButtonOf(MainMenuScreenIndex type) const;

private:
    void OnBtnClick(MainMenuTabBtn& button);
    void ReorderBtns();
    void MoveIndicator();
    void FollowScrolling();

    Ref<MainMenu> mainMenu_;
    Ref<GameObject> lastActiveBtn_;
    Ref<GameObject> activeBtn_;
    MainMenuScreenIndex activeBtnType_ = MainMenuScreenIndex::BANK;
};

}  // namespace zarn::ui
