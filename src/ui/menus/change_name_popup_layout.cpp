/*
 * Builds the name window: a hint, a text field bound to the popup's input field, and an OK button.
 * Closing by the frame goes straight to Hide and saves nothing, while OK saves first and then
 * hides.
 */
#include "engine/widgets/input_field.h"
#include "ui/core/kit.h"
#include "ui/menus/change_name_popup.h"

namespace zarn::ui {
namespace {

constexpr int kLongestName = 16;

}  // namespace

View ChangeNamePopup::Layout() {
    return kit::Window<ChangeNamePopup>("ChangeNamePopup", [](ChangeNamePopup& self) -> Views {
        const kit::Frame frame{.title = "ChangeName", .onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Popup(
            self, {900, 620}, frame,
            {kit::Paragraph("Hint", 40).Term("ChangeNameHint").Top(110),
             kit::TextField("NameField", kLongestName).Size(760, 112).At(Align::kCenter, {0, 20}).Bind(self.inputField),
             kit::ActionButton("Ok").Term("ok").At(Align::kBottom).OnClick(self, &ChangeNamePopup::OnOkClick)})};
    });
}

}  // namespace zarn::ui
