#pragma once

#include <optional>

#include "config/resources/payment_resource.h"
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

    /// Of the hero it was last shown for.
    std::optional<config::PaymentResource> paymentRes;
    protocol::WithdrawKindEnum withdrawKind = protocol::WithdrawKindEnum::CREDITS;
};

}  // namespace zarn::ui
