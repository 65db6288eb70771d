#pragma once

#include <string>
#include <vector>

#include "protocol/profile/awards.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class View;

/// What a purchase brought, as a row of prizes under a title. The awards are in the profile already, unless the
/// caller's close callback gives them, as a collected chest does.
class ShopRewardsPopup final : public PopupWindow {
public:
    static constexpr int kCells = 9;

    static View Layout();
    /// The one of the main menu.
    static ShopRewardsPopup& Get();

    void Show(const protocol::Awards& awards, std::string titleTerm, Action closeCallback);
    void Close();

    Ref<Text> titleText;
    std::vector<Ref<GameObject>> cells;

protected:
    void OnCreated() override;

private:
    Action closeCallback_;
};

}  // namespace zarn::ui
