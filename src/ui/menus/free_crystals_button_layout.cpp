/*
 * Builds the pulsing video button inside a group that starts hidden, so it stays out of sight
 * until SetVisible turns the group on.
 */
#include "ui/core/kit.h"
#include "ui/menus/free_crystals_button.h"

namespace zarn::ui {

// The group has to stay the direct parent of the part, since SetVisible switches the parent it
// finds.
View FreeCrystalsButton::Layout() {
    // The pages show and hide the group around it.
    return kit::Group("FreeCrystals", {kit::Part<FreeCrystalsButton>(
                                           "FreeCrystalsButton",
                                           [](FreeCrystalsButton& self) {
                                               // The sprite named here is replaced through the
                                               // bound icon at the first SetVisible.
                                               return Views{kit::Pulsing(
                                                   kit::IconButton("Button", "freeCrystalsIcon", kit::Role::Video, 150)
                                                       .Fill()
                                                       .OnClick(self, &FreeCrystalsButton::OnClick)
                                                       .Bind(self.Icon, "Icon"))};
                                           })
                                           .Fill()})
        .Hidden();
}

}  // namespace zarn::ui
