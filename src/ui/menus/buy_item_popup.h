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
class ResourceCell;
class View;

/// Asks whether to buy one item from the merchant of a level: the item, who may use it, its rarity and its price.
class BuyItemPopup final : public Tweened<BaseUIWindow> {
public:
    static View Layout();

    using BaseUIWindow::Show;
    /// `onBuyBtnCallBack` runs once if the player buys; closing the popup otherwise buys nothing.
    void Show(const protocol::GenericAwardStructure& item, const config::PriceComponent& price,
              Action onBuyBtnCallBack);
    void Hide() override;

    Ref<Text> itemName;
    Ref<Image> attackTypeIcon;
    Ref<Text> attackTypeText;
    Ref<Text> itemDesc;
    Ref<ResourceCell> resourceCell;
    Ref<CommonRewardCell> rewardCell;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Button> buyBtn;
    Ref<Text> specificationsText;
    Ref<GameObject> heroTypeContainer;
    /// Rows whose layout follows what was filled in.
    std::vector<Ref<Widget>> rebuildOrder;

private:
    void Fill(const protocol::GenericAwardStructure& item, const config::PriceComponent& price);
    void OnBuy();

    Action onBuyBtnCallBack_;
};

}  // namespace zarn::ui
