/*
 * Builds the box's widgets once and binds them to the fields that `ShowHead` fills and switches
 * for each record. Ok, Cancel and "Close" end in `Answer`, while a tap on "CloseCollider" goes to
 * `Hide` and answers nothing.
 */
#include "ui/core/gui_close_by_clicking_outside.h"
#include "ui/core/kit.h"
#include "ui/core/message_box_behaviour.h"

namespace zarn::ui {

View MessageBoxBehaviour::Layout() {
    using Self = MessageBoxBehaviour;
    return kit::Window<Self>("MessageBox", [](Self& self) -> Views {
        const View buttons =
            kit::Row("Buttons", {.spacing = 28},
                     {
                         kit::ActionButton("Cancel", kit::Role::Neutral)
                             .OnClick(self, &Self::HandleCancelClick)
                             .Bind(self.cancel)
                             .Bind(self.cancelBtnText, "Caption"),
                         kit::ActionButton("Ok").OnClick(self, &Self::HandleOkClick).Bind(self.okBtnText, "Caption"),
                     });

        // With no title here, "Title" stays free for `ShowHead` to set. The backdrop must not run
        // `onClose`, which would answer false: a tap outside is to leave a two-button box
        // unanswered.
        const kit::Frame frame{.onClose = {self, [&self] { self.HandleCancelClick(); }}, .closeOnBackdrop = false};
        const View popup =
            kit::Popup(self, {920, 680}, frame,
                       {
                           kit::Column("Lines", {.spacing = 32, .stretch = true},
                                       {
                                           kit::Well("Message", {kit::Paragraph("Text", 44).Fill(32).Bind(self.body)})
                                               .Size(0, 0)
                                               .Flexible(),
                                           buttons.Size(0, 136).Bind(self.ButtonsContainer),
                                       }),
                           kit::TapArea("CloseCollider").OnClick(self, &Self::Hide).Bind(self.CloseCollider),
                       });

        return {popup.Bind(self.title, "Title").Bind(self.exitButton, "Close").After([&self](Widget&) {
            // `donNotClose` on this component decides for each record whether a tap outside closes
            // the box. It is added after the build because `bg` is bound only then.
            self.background = self.bg->Node().Add<GuiCloseByClickingOutside>(self.Node());
        })};
    });
}

}  // namespace zarn::ui
