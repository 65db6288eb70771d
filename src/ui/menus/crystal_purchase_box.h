#pragma once

#include <string>

#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Asks before a pack of coins of the bank is bought for crystals.
class CrystalPurchaseBox final : public PopupWindow {
public:
    static View Layout();

    /// `buyCallback` buys the pack; a tap beside the box closes it without buying. `timeInHour` is not shown.
    void Show(const std::string& iconName, int priceInCrystals, int coinsCount, int timeInHour, Action buyCallback);
    void Close();

    Ref<Button> buyButton;
    Ref<Text> TitleText;
    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<Text> PriceText;

private:
    void OnBuy();

    Action buyCallback_;
};

}  // namespace zarn::ui
