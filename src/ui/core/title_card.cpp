/*
 * Composes the title view from a wallpaper and one logo group, with no state kept between calls.
 */
#include "ui/core/title_card.h"

#include "ui/core/kit.h"

namespace zarn::ui {

View TitleCard(std::string name, float logoScale) {
    // Every piece is placed relative to the group's centre, the two runners mirrored at 290 to
    // either side with opposite tilts.
    const View logo = kit::Group(
        "Logo", {
                    kit::Sunburst("Shine", 1150).At(Align::kCenter, {0, 60}),
                    kit::Icon("LeftRunner", "titleLeft", 250).At(Align::kCenter, {-290, 200}).Turned(14),
                    kit::Icon("RightRunner", "titleRight", 250).At(Align::kCenter, {290, 200}).Turned(-14),
                    kit::Pulsing(kit::Icon("Prize", "titlePrize", 360).At(Align::kCenter, {0, 280})),
                    kit::Title("GameName", 180)
                        .Term("GameName")
                        .TextColor(palette::kYellow)
                        .At(Align::kCenter, {1020, 260}, {0, -10})
                        .Turned(3),
                    kit::Label("Motto", 52).Term("GameMotto").At(Align::kCenter, {900, 80}, {0, -170}).Turned(3),
                });
    // Scaling the group scales the offsets inside it as well: at 0.5 the runners stand 145 from
    // the middle, so the arrangement keeps its proportions.
    return kit::Wallpaper(std::move(name), palette::kBlue, palette::kPanelShade)
        .Add({logo.At(Align::kCenter, Vector2(1000), {0, 160}).Scaled(logoScale)});
}

}  // namespace zarn::ui
