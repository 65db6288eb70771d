#pragma once

#include "config/resources/price.h"
#include "protocol/profile/awards.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonRewardCell;
class View;

/// Asks before one good of a merchant is bought: what it is, who may use it, how rare it is, and its price.
class BuyItemPopup final : public Tweened<BaseUIWindow> {
public:
    static View Layout();

    /// `onBuy` runs when the player confirms; a tap beside the box closes it without buying.
    void Show(const protocol::GenericAwardStructure& item, const config::PriceComponent& price, Action onBuy);
    void Hide() override;
    void OnBuyClick();

    Ref<Text> itemName;
    Ref<Text> itemDesc;
    Ref<Image> attackTypeIcon;
    Ref<Text> attackTypeText;
    Ref<Text> specificationsText;
    Ref<GameObject> heroTypeContainer;
    Ref<GameObject> descPanel;
    Ref<CommonRewardCell> rewardCell;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Button> buyBtn;

private:
    using BaseUIWindow::Show;  // Opening needs the good.

    Action onBuyBtnCallBack_;
};

}  // namespace zarn::ui
