#include "ui/battle/ability_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View AbilityCell::Layout(std::string name) {
    return kit::Part<AbilityCell>(std::move(name), [](AbilityCell& self) -> Views {
        return {
            kit::TapArea("Frame")
                .Fill()
                .OnClick(self, &AbilityCell::OnPointerClick)
                .Bind(self.frame)
                .Add({
                    kit::Card("Back").Fill(),
                    kit::Shape("SelectedFrame",
                               BoxStyle{.radius = 44, .color = kClear, .outline = 10, .outlineColor = palette::kYellow})
                        .Fill({-8, -8, -8, -8})
                        .Hidden()
                        .Bind(self.selectedFrame),
                    kit::Icon("Icon", {}, 150).At(Align::kLeft, {150, 150}, {30, 0}).Bind(self.icon),
                    kit::Label("Label", 46).At(Align::kTopLeft, {0, 60}, {200, -26}).Bind(self.label),
                    kit::Paragraph("Description", 32).Place(Anchoring::Fill({200, 96, 26, 18})).Bind(self.description),
                }),
        };
    });
}

}  // namespace zarn::ui
