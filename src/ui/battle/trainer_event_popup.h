#pragma once

#include "config/ability_type.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class AbilityCell;
class View;

/// The trainer met between stages: one ability, unlocked by a video or for crystals.
class TrainerEventPopup final : public Tweened<GamePausingUIWindow> {
public:
    static View Layout();

    void Init() override;
    /// `onFinished` ends the meeting when the window closes, whether or not the ability was taken.
    void Show(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected, Action onFinished);
    void Hide() override;
    void OnAbilitySelected(config::AbilityType type);
    void OnAdsBtnClick();
    void OnCurrencyBtnClick();
    bool IsSelected() const { return isSelected_; }

    Ref<AbilityCell> abilityCell;
    Ref<Button> currencyBtn;
    Ref<Image> currencyIcon;
    Ref<Text> currencyPrice;
    Ref<Button> adsBtn;
    Ref<Image> adsIcon;

private:
    using GamePausingUIWindow::Show;  // Opening needs what to offer.

    void ToggleBtns(bool enable);
    void RefreshButtons();
    void HandOver();

    Callback<void(config::AbilityType)> onSelected_;
    Action onFinished_;
    bool isSelected_ = false;
    bool paying_ = false;
};

}  // namespace zarn::ui
