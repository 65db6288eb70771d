/*
 * Passes a tap on the tab's toggle on to the bar together with the button itself, and shows or
 * hides the tab through its node's active state.
 */
#include "ui/shop/bank_menu_tab_btn.h"

#include "engine/core/game_object.h"
#include "engine/widgets/toggle.h"

namespace zarn::ui {

void BankMenuTabBtn::Init(Callback<void(BankMenuTabBtn&)> onClick) {
    onClick_ = std::move(onClick);
    btn->SetListener({this, [this] {
                          if (onClick_) onClick_(*this);
                      }});
}

void BankMenuTabBtn::SetEnable(bool enable) {
    Node().SetActive(enable);
}

bool BankMenuTabBtn::IsEnable() const {
    return Node().IsActive();
}

}  // namespace zarn::ui
