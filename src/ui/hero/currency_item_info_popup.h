#pragma once

#include "protocol/profile/item_kinds.h"
#include "ui/core/tweened_window.h"

namespace zarn::config {
struct CurrencyResource;
}

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// What a scroll or a supply is for, and how many the player holds.
class CurrencyItemInfoPopup final : public PopupWindow {
public:
    static View Layout();

    void Show(const config::CurrencyResource& resource, int count);
    void Show(protocol::BonusType bonusType, int count);
    void Hide();

    Ref<Image> icon;
    Ref<Text> itemName;
    Ref<Text> itemDesc;
    Ref<Text> quantity;
    Ref<GameObject> quantityPlate;

private:
    void ShowQuantity(int count);
};

}  // namespace zarn::ui
