#include "ui/menus/bottom_menu.h"

#include <algorithm>

#include "controllers/product_receiving_service.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/notification_label.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/talents_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

constexpr float kIndicatorSeconds = 0.1f;

bool IsLargeForm(const Widget& rect) {
    return rect.Node().Name().find("Big") != std::string::npos;
}

}  // namespace

void MainMenuTabBtn::Init(Callback<void(MainMenuTabBtn&)> onClick) {
    onClick_ = std::move(onClick);
    btn->Get<Button>().clicked.Subscribe(this, [this] {
        if (onClick_) onClick_(*this);
    });
    lockIcon->SetActive(false);
    tabIcon->SetActive(true);
}

void MainMenuTabBtn::SetEnable(bool enable) {
    btn->Get<Button>().SetInteractable(enable);
    lockIcon->SetActive(!enable);
    tabIcon->SetActive(enable);
}

void BottomMenu::Init(MainMenu& menu) {
    mainMenu_ = menu;
    MainMenuTabBtn& runner = *ButtonOf(MainMenuScreenIndex::RUNNER);
    lastActiveBtn_ = runner.btn;
    activeBtn_ = runner.bigBtn;
    for (const Ref<MainMenuTabBtn>& button : tabBtns) {
        button->Init({this, [this](MainMenuTabBtn& clicked) { OnBtnClick(clicked); }});
        button->SetEnable(menu.TabOf(button->type) != nullptr);
        button->btnNotificationLabel->SetActive(false);
        button->bigBtnNotificationLabel->SetActive(false);
    }

    const float unit = btnsContainer->Size().x / static_cast<float>(btnsRects.size() / 2 + 1);
    indicator->SetWidth(2 * unit);
    for (const Ref<Widget>& rect : btnsRects) rect->SetWidth(IsLargeForm(*rect) ? 2 * unit : unit);
    ReorderBtns();
    indicator->SetAnchoredPosition(
        {ButtonOf(MainMenuScreenIndex::CAMPAIGN)->bigBtnRect->AnchoredPosition().x, indicator->AnchoredPosition().y});
    menu.screenMenuScrollView->scrolling.Subscribe(this, &BottomMenu::FollowScrolling);
    UpdateNotificationCounters();
}

void BottomMenu::UpdateNotificationCounters() {
    UpdateBankBtnNotificationCounter();
    UpdateEquipmentCellNotificationCounter();
    UpdateTalentCellNotificationCounter();
}

void BottomMenu::UpdateBankBtnNotificationCounter() {
    MainMenuTabBtn* button = ButtonOf(MainMenuScreenIndex::BANK);
    auto* bank = dynamic_cast<BankMenu*>(mainMenu_ ? mainMenu_->TabOf(MainMenuScreenIndex::BANK) : nullptr);
    if (!button || !bank) return;
    const bool unlocked = GameRegister::Get<controllers::UserProgressController>().HasEquipmentUnlocked();
    const int chests =
        unlocked ? GameRegister::Get<controllers::ProductReceivingService>().GetChestsFreeAttemptsSum() : 0;
    const int count = chests + GameRegister::Get<model::UserProfile>().buyByAdCoinsAttempts;
    for (const Ref<NotificationLabel>& label : {button->btnNotificationLabel, button->bigBtnNotificationLabel})
        label->SetCountOnRedBubble(count);
    bank->UpdateChestNotificationLabel(chests);
    bank->UpdateSpecialNotificationLabel();
}

void BottomMenu::UpdateEquipmentCellNotificationCounter() {
    MainMenuTabBtn* button = ButtonOf(MainMenuScreenIndex::EQUIPMENTS);
    const EquipmentMenu* equipment = mainMenu_ ? mainMenu_->equipmentMenu.Get() : nullptr;
    if (!button || !equipment) return;
    const bool canDress = equipment->CanDressSomething();
    const int ready = canDress ? 0 : equipment->GetItemsReadyForUpgrade();
    const bool canFuse = !canDress && ready == 0 && equipment->HasItemsToFuse();
    for (const Ref<NotificationLabel>& label : {button->btnNotificationLabel, button->bigBtnNotificationLabel}) {
        label->SetActive(false);
        if (canDress) {
            label->ShowShirtOnRedBubble(true);
        } else if (ready > 0) {
            label->SetCountOnGreenBubble(ready);
        } else if (canFuse) {
            label->SetMessageOnRedBubble("!");
        }
    }
}

void BottomMenu::UpdateTalentCellNotificationCounter() {
    MainMenuTabBtn* button = ButtonOf(MainMenuScreenIndex::TALENTS);
    const TalentsMenu* talents = mainMenu_ ? mainMenu_->talentsMenu.Get() : nullptr;
    if (!button || !talents) return;
    const bool ready = talents->IsTalentsReadyForUpgrade();
    for (const Ref<NotificationLabel>& label : {button->btnNotificationLabel, button->bigBtnNotificationLabel})
        label->ShowUpArrowOnGreenBubble(ready);
}

MainMenuTabBtn* BottomMenu::ButtonOf(MainMenuScreenIndex type) const {
    for (const Ref<MainMenuTabBtn>& button : tabBtns) {
        if (button->type == type) return button.Get();
    }
    return nullptr;
}

void BottomMenu::ToTab(MainMenuScreenIndex type) {
    MainMenuTabBtn& button = *ButtonOf(type);
    if (lastActiveBtn_) lastActiveBtn_->SetActive(true);
    if (activeBtn_) activeBtn_->SetActive(false);
    button.btn->SetActive(false);
    button.bigBtn->SetActive(true);
    lastActiveBtn_ = button.btn;
    activeBtn_ = button.bigBtn;
    activeBtnType_ = type;
    mainMenu_->OnScreenChanged.Emit(type);
    UpdateNotificationCounters();
}

void BottomMenu::OnBtnClick(MainMenuTabBtn& button) {
    ToTab(button.type);
    mainMenu_->GoToScreen(button.type, false, true);
    ReorderBtns();
    Audio::Play("Click");
}

void BottomMenu::OnSelectionChange() {
    ToTab(mainMenu_->GetSelectedIndex());
    ReorderBtns();
    MoveIndicator();
}

void BottomMenu::OnTabEnabled(MainMenuScreenIndex type, bool enable) {
    if (MainMenuTabBtn* button = ButtonOf(type)) button->SetEnable(enable);
}

void BottomMenu::ReorderBtns() {
    float x = -btnsContainer->Size().x / 2;
    for (const Ref<Widget>& rect : btnsRects) {
        if (!rect->Node().IsActive()) continue;
        const float width = rect->Size().x;
        x += width;
        rect->SetAnchoredPosition({x - width / 2, 0});
    }
}

void BottomMenu::MoveIndicator() {
    Tweens::Kill(indicator->Node());
    const float target = Widget::Of(*activeBtn_).AnchoredPosition().x;
    if (instantIndicatorMove) {
        indicator->SetAnchoredPosition({target, indicator->AnchoredPosition().y});
        return;
    }
    const float from = indicator->AnchoredPosition().x;
    Tweens::Progress(indicator->Node(), kIndicatorSeconds, [this, from, target](float progress) {
        indicator->SetAnchoredPosition({from + (target - from) * progress, indicator->AnchoredPosition().y});
    }).Unscaled();
}

void BottomMenu::FollowScrolling() {
    // The highlight slides under the button of whichever page is passing the middle.
    Carousel& carousel = *mainMenu_->screenMenuScrollView;
    const std::vector<Ref<Widget>>& elements = carousel.Elements();
    const float position = carousel.ScrollPosition();
    const int index = static_cast<int>(std::lround(position));
    if (index < 0 || index >= static_cast<int>(elements.size())) return;
    const MainMenuTab* tab = elements[index]->Node().Find<MainMenuTab>();
    if (!tab) return;
    const MainMenuTabBtn& button = *ButtonOf(tab->Type);
    const Widget& rect = button.btn->IsActive() ? *button.btnRect : *button.bigBtnRect;
    const float x = rect.AnchoredPosition().x + (position - index) * rect.Size().x;
    const float bank = ButtonOf(MainMenuScreenIndex::BANK)->bigBtnRect->AnchoredPosition().x;
    const float top = ButtonOf(MainMenuScreenIndex::TOP)->bigBtnRect->AnchoredPosition().x;
    indicator->SetAnchoredPosition(
        {std::clamp(x, std::min(bank, top), std::max(bank, top)), indicator->AnchoredPosition().y});
}

}  // namespace zarn::ui
