#pragma once

#include <string>

#include "protocol/profile/awards.h"
#include "ui/core/tweened_window.h"

namespace zarn::config {
struct HeroResource;
}

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Offers a hero that is not owned yet, for the price of its product.
class HeroPurchasePopup final : public PopupWindow {
public:
    static View Layout();

    void Show(const config::HeroResource& hero);
    void Hide();
    void BuyClick();

    Ref<Text> heroName;
    Ref<Image> portrait;
    Ref<Image> currencyIcon;
    Ref<Text> price;

private:
    std::string paymentKey_;
    protocol::WithdrawKindEnum withdrawKind_ = protocol::WithdrawKindEnum::CREDITS;
    int amount_ = 0;
};

}  // namespace zarn::ui
