#include "ui/battle/ability_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

constexpr float kIconLeft = 24;
constexpr float kIconSide = 130;
constexpr float kIconMargin = 20;

}  // namespace

View AbilityCell::Layout(std::string name) {
    return kit::Part<AbilityCell>(std::move(name), [](AbilityCell& self) -> Views {
        return {
            kit::TapArea("Frame")
                .Fill()
                .OnClick(self, &AbilityCell::OnPointerClick)
                .Bind(self.frame)
                // The frame alone takes taps, where it stands, while the look may be jolted about over its
                // neighbours.
                .Add({View("Look").Fill().Bind(self.look).Add({
                    kit::Card("Back").Fill().Before(
                        [](Widget& widget) { widget.Node().Get<Graphic>().SetReceivesTaps(false); }),
                    kit::Shape("SelectedFrame",
                               BoxStyle{.radius = 44, .color = kClear, .outline = 10, .outlineColor = palette::kYellow})
                        .Fill({-8, -8, -8, -8})
                        .Hidden()
                        .Bind(self.selectedFrame),
                    // As tall as the cell allows, up to its usual size, so that it stays inside a short row.
                    kit::Icon("Icon")
                        .Place({.anchorMin = Align::kBottomLeft,
                                .anchorMax = Align::kTopLeft,
                                .pivot = Align::kLeft,
                                .position = {kIconLeft, 0},
                                .sizeDelta = {kIconSide, -2 * kIconMargin}})
                        .Bind(self.icon),
                    kit::Label("Label", 44).Top(56, {170, 18, 20, 0}).TextAlign(Align::kLeft).Bind(self.label),
                    kit::Paragraph("Description", 34)
                        .Place(Anchoring::Fill({170, 80, 20, 14}))
                        .TextAlign(Align::kTopLeft)
                        // Ink reads on the light card, where white would be faint.
                        .TextColor(palette::kInk)
                        .Bind(self.description),
                })}),
        };
    });
}

}  // namespace zarn::ui
