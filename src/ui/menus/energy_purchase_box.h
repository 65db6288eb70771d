#pragma once

#include "engine/core/event.h"
#include "protocol/profile/awards.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Refills energy for a rewarded video, a few times a day, or for crystals.
class EnergyPurchaseBox final : public PopupWindow {
public:
    static constexpr const char* kCreditsPayment = "energy.20";

    static View Layout();

    void Show();
    void Close();

    Ref<Text> buyEnergyAttemptsText;
    Ref<Button> watchAdBtn;
    Ref<Button> buyEnergyBtn;
    Ref<Text> buyEnergyCreditsPrice;
    Ref<Image> priceIcon;
    Ref<GameObject> adWatchPanel;

private:
    void OnWatchAd();
    void OnBuyForCredits();
    void OnBought(const protocol::Awards& awards, std::string_view titleKey);

    ScopedConnection videoAvailability_;
};

}  // namespace zarn::ui
