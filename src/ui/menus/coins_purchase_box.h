#pragma once

#include "net/command/error_enum.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Offers the coins that a purchase lacks, for crystals.
class CoinsPurchaseBox final : public PopupWindow {
public:
    static View Layout();

    /// `callback` hears whether the coins were bought; a tap beside the box closes it without an answer.
    void Show(int needToBuy, Callback<void(bool)> callback);
    void Close();

    Ref<Text> text;
    Ref<Text> price;
    Ref<Button> buyBtn;

private:
    void OnBuy();
    void OnResult(net::ErrorEnum outcome);
    void BuyAfterBank();

    int needToBuy_ = 0;
    Callback<void(bool)> callback_;
};

}  // namespace zarn::ui
