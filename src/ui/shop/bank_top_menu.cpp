/*
 * Keeps the bank's tabs acting as one group, with the tab of the chosen screen checked. A tap goes
 * from the tab to OnTabBtnClick, which moves the check and then tells the owner. Calls for a type
 * without a tab do nothing.
 */
#include "ui/shop/bank_top_menu.h"

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/widgets/toggle.h"
#include "ui/core/notification_label.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {

void BankTopMenu::Init(Callback<void(BankMenuScreenIndex)> onTabClick) {
    onTabClick_ = std::move(onTabClick);
    for (const Ref<BankMenuTabBtn>& button : buttons) {
        button->Init({this, [this](BankMenuTabBtn& clicked) { OnTabBtnClick(clicked); }});
        button->notificationLabel->SetCountOnRedBubble(0);
    }
    ToTab(BankMenuScreenIndex::CURRENCY);
}

void BankTopMenu::ToTab(BankMenuScreenIndex type) {
    // Set silently, so that moving the check doesn't come back as another tap.
    for (const Ref<BankMenuTabBtn>& button : buttons) button->btn->SetCheckedSilently(button->type == type);
}

void BankTopMenu::OnTabBtnClick(BankMenuTabBtn& button) {
    ToTab(button.type);
    Audio::Play("Click");
    if (onTabClick_) onTabClick_(button.type);
}

void BankTopMenu::SetActiveButton(BankMenuScreenIndex type, bool enabled) {
    // This leaves the bar as it is; UpdateTabs has to follow for the bar to react to the new
    // number of tabs.
    if (BankMenuTabBtn* button = GetButton(type)) button->SetEnable(enabled);
}

BankMenuTabBtn* BankTopMenu::GetButton(BankMenuScreenIndex type) const {
    for (const Ref<BankMenuTabBtn>& button : buttons) {
        if (button->type == type) return button.Get();
    }
    return nullptr;
}

void BankTopMenu::UpdateTabs() {
    CheckSingleTab();
}

void BankTopMenu::CheckSingleTab() {
    const auto enabled =
        std::ranges::count_if(buttons, [](const Ref<BankMenuTabBtn>& button) { return button->IsEnable(); });
    container->SetActive(enabled > 1);
    // With two tabs on and a barHeight of 140 the top offset is -140; with one or none it is 0.
    // The x offset is kept.
    viewport->SetOffsetMax({viewport->OffsetMax().x, enabled > 1 ? -barHeight : 0});
}

void BankTopMenu::SetCountOnRedBubble(BankMenuScreenIndex type, int count) {
    if (BankMenuTabBtn* button = GetButton(type)) button->notificationLabel->SetCountOnRedBubble(count);
}

void BankTopMenu::SetMessageOnRedBubble(BankMenuScreenIndex type, std::string text) {
    if (BankMenuTabBtn* button = GetButton(type)) button->notificationLabel->SetMessageOnRedBubble(std::move(text));
}

void BankTopMenu::HideNotificationLabel(BankMenuScreenIndex type) {
    if (BankMenuTabBtn* button = GetButton(type)) button->notificationLabel->SetActive(false);
}

}  // namespace zarn::ui
