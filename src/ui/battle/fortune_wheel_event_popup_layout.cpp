/*
 * Builds the popup's widget tree and binds its parts to the popup's fields, so that the class
 * reaches them without a search. Both wheels fill the same rectangle and the free one alone starts
 * visible, so bringing up the second means hiding the first. Taps go straight to the popup's own
 * handlers.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/fortune_wheel_behaviour.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View FortuneWheelEventPopup::Layout() {
    using Self = FortuneWheelEventPopup;
    using protocol::FortuneWheelType;
    return kit::Window<Self>("FortuneWheelEventPopup", [](Self& self) -> Views {
        const View free = kit::Group("FreeWheel", {FortuneWheelBehaviour::Layout("Wheel", FortuneWheelType::FINISH)
                                                       .Fill()
                                                       .Bind(self.freeWheel)
                                                       .OnClick({self, [&self] { self.OnStartClick(); }}, "Spin")})
                              .Fill({0, 90, 0, 120})
                              .Bind(self.freeWheelRect);
        // The insets match the free wheel's, so the two overlap exactly. Both Spin buttons call
        // OnStartClick, which is not told which wheel was tapped; the crystals button has its own
        // handler.
        const View video =
            kit::Group("AdsWheel", {FortuneWheelBehaviour::Layout("Wheel", FortuneWheelType::ADVERTISING)
                                        .Fill()
                                        .Bind(self.advertisingWheel)
                                        .OnClick({self, [&self] { self.OnStartClick(); }}, "Spin")
                                        .OnClick({self, [&self] { self.OnRubyClick(); }}, "SpinForCrystals")
                                        .Bind(self.creditsCountButtonText, "Price")
                                        .Bind(self.creditsIcon, "PriceIcon")})
                .Fill({0, 90, 0, 120})
                .Hidden()
                .Bind(self.advertisingWheelRect);
        // The strip takes 100 and a margin of 10, which fits in the 120 that the wheels leave free
        // at the bottom, as the counter's 70 fits in their 90 at the top.
        const View tapToClose = kit::TapArea("TapToClose", {kit::Label("Caption", 40).Term("TapToClose").Fill()})
                                    .Bottom(100, {0, 0, 0, 10})
                                    .OnClick(self, &Self::Hide)
                                    .Bind(self.tapToClose);
        const kit::Frame frame{.title = "FortuneWheelTitle", .accent = palette::kYellow, .closeOnBackdrop = false};
        // The top bar comes up over the window; this keeps the level's own counters from showing around it.
        const View topBand = kit::Shape("TopBand", BoxStyle{.radius = 40, .color = palette::kNight})
                                 .Top(225, {0, -40, 0, 0})
                                 .Hidden()
                                 .Bind(self.topBand);
        // The band is a sibling of the popup, so its 225 is measured from the top of the whole
        // window and not from the 980 by 1420 frame.
        return {kit::Popup(self, {980, 1420}, frame,
                           {kit::Label("WheelsLeft", 40).Top(70).Bind(self.wheelsLeft), free, video, tapToClose}),
                topBand};
    });
}

}  // namespace zarn::ui
