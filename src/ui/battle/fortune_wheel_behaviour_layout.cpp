/*
 * Builds the view of a prize wheel and binds its widgets to the fields that FortuneWheelBehaviour
 * works with. Slices and prizes are placed by the same section angle, so a prize sits in the
 * middle of its slice. The type decides which buttons are built and is stored on the behaviour,
 * whose Init later picks the prizes by it.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/fortune_wheel_behaviour.h"
#include "ui/battle/wheel_angles.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

constexpr float kWheelSize = 760;
constexpr Color kSliceColors[] = {Color::Hex(0xFF5FB5), Color::Hex(0x7C5CFF), Color::Hex(0xFFCB2E),
                                  Color::Hex(0x3CC3FF)};

View Slice(int i) {
    // Slice 0 is centred on angle zero, so it reaches half a section to either side. Dividing by a
    // float keeps the half degree when the section angle is odd.
    const float half = wheel::kSectionAngle / 2.0f;
    const float centre = static_cast<float>(i * wheel::kSectionAngle);
    return kit::Shape("Slice" + std::to_string(i + 1),
                      DiscArt{.hole = 0.18f, .from = centre - half, .to = centre + half},
                      kSliceColors[i % std::size(kSliceColors)])
        .Fill();
}

View Section(int i, FortuneWheelBehaviour& self) {
    const View prize =
        kit::Part<WheelSectionItem>("Prize", [](WheelSectionItem& item) -> Views {
            return {
                kit::Sunburst("Selected", 240, kWhite).At(Align::kTop, {0, 65}).Hidden().Bind(item.selectedIcon),
                kit::Group("Reward", {kit::Icon("Icon", {}, 110).At(Align::kTop, {110, 110}, {0, 0}).Bind(item.icon),
                                      kit::Label("Amount", 44).At(Align::kBottom, {170, 56}, {0, 0}).Bind(item.amount)})
                    .Fill()
                    .Bind(item.rewardContainer)};
        }).At(Align::kTop, {170, 180}, {0, -24});
    // The group fills the wheel and is turned as a whole, which carries the prize from the top to
    // its own slice. The order in self.sections has to follow i, because StartSpinning derives the
    // stop angle from a section's position there.
    return kit::Group("Section" + std::to_string(i + 1), {prize.Bind(self.sections)})
        .Fill()
        .Turned(static_cast<float>(i * wheel::kSectionAngle));
}

}  // namespace

View FortuneWheelBehaviour::Layout(std::string name, protocol::FortuneWheelType type) {
    return kit::Part<FortuneWheelBehaviour>(std::move(name), [type](FortuneWheelBehaviour& self) -> Views {
        self.type = type;
        // Later children are drawn over earlier ones: rim, slices, prizes, then the hub over the
        // slices' inner ends.
        Views wheel{kit::Shape("Rim", DiscArt{}, palette::kNight).Fill({-22, -22, -22, -22})};
        for (int i = 0; i < wheel::kSections; ++i) wheel.push_back(Slice(i));
        for (int i = 0; i < wheel::kSections; ++i) wheel.push_back(Section(i, self));
        wheel.push_back(kit::Shape("Hub", DiscArt{}, palette::kYellow).Size(110, 110));
        const bool video = type == protocol::FortuneWheelType::ADVERTISING;
        Views buttons{video ? kit::IconCaptionButton("Spin", kit::Role::Video, "advertising").Term("Spin")
                            : kit::ActionButton("Spin", kit::Role::Main).Term("Spin")};
        buttons.back() = buttons.back().Size(340, 150).Bind(self.startBtn);
        // Only the video wheel gets a second button; on another wheel secondaryBtn stays empty and
        // has to be tested before use.
        if (video) {
            buttons.push_back(
                kit::PriceButton("SpinForCrystals", kit::Role::Confirm, "Spin").Size(340, 150).Bind(self.secondaryBtn));
        }
        const View prize = kit::Pill("Won", {kit::Row("Line", {.spacing = 16},
                                                      {kit::FittedLabel("Caption", 48).Term("WheelPrize"),
                                                       kit::Icon("Icon", {}, 96).Bind(self.prizeIcon),
                                                       kit::FittedLabel("Amount", 56).Bind(self.prizeAmount)})
                                                 .Fill({30, 0})})
                               .At(Align::kBottom, {560, 130}, {0, 30})
                               .Hidden()
                               .Bind(self.prize);
        // The pointer is a sibling of the wheel group and not its child, so it stands still while
        // the group turns.
        return {
            kit::Group("Wheel", std::move(wheel)).At(Align::kTop, {kWheelSize, kWheelSize}, {0, -60}).Bind(self.wheel),
            kit::Icon("Pointer", "wheelPointer", 120).At(Align::kTop, {120, 120}, {0, 0}),
            kit::Row("Buttons", {.spacing = 30}, std::move(buttons)).Bottom(160, {0, 0, 0, 20}), prize};
    });
}

}  // namespace zarn::ui
