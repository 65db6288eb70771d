#pragma once

#include <string>
#include <vector>

#include "ui/shop/bank_menu_tab_btn.h"

namespace zarn::inline engine {
class Button;
class ScrollView;
class Widget;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// The bar of screen buttons; it hides itself while only one screen is open.
class BankTopMenu final : public Component {
public:
    void Init(Callback<void(BankMenuScreenIndex)> onTabClick);
    void ToTab(BankMenuScreenIndex type);
    void OnTabBtnClick(BankMenuTabBtn& button);
    void SetActiveButton(BankMenuScreenIndex type, bool enabled);
    BankMenuTabBtn* GetButton(BankMenuScreenIndex type) const;
    void UpdateTabs();
    /// With one screen open the bar hides, and the sections take its room.
    void CheckSingleTab();
    void SetCountOnRedBubble(BankMenuScreenIndex type, int count);
    void SetMessageOnRedBubble(BankMenuScreenIndex type, std::string text);
    void HideNotificationLabel(BankMenuScreenIndex type);

    std::vector<Ref<BankMenuTabBtn>> buttons;
    Ref<GameObject> container;
    /// The scroll view of the sections, whose top follows the bar.
    Ref<Widget> viewport;
    float barHeight = 0;

private:
    Callback<void(BankMenuScreenIndex)> onTabClick_;
};

}  // namespace zarn::ui
