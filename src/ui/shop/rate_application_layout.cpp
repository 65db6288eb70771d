/*
 * Builds the rating popup in its two forms and the small button that opens the second. Both forms
 * come from one private Layout, which differs by name, texts and whether the button to refuse for
 * good is there. Clicks lead to the popup's own methods, or from the small button to the service.
 */
#include "engine/audio/audio.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"
#include "ui/shop/rate_application.h"

namespace zarn::ui {

// The form RateIfNeed leads to, and the one that carries the refusal button.
View RateApplicationPopup::Layout() {
    return Layout("RatePopup", "RateTitle", "RateText", true);
}

View RateApplicationPopup::RewardLayout() {
    // Named as the prompt, for it is the same question to a player.
    return Layout("RatePopup", "RateRewardTitle", "RateRewardText", false);
}

// The texts are moved into the builder function, so it owns them for as long as the window may
// still be built from it.
View RateApplicationPopup::Layout(std::string name, std::string title, std::string text, bool offersNever) {
    using Self = RateApplicationPopup;
    return kit::Window<Self>(
        std::move(name), [title = std::move(title), text = std::move(text), offersNever](Self& self) -> Views {
            Views stars;
            for (int i = 0; i < 5; ++i)
                stars.push_back(kit::Icon("Star" + std::to_string(i + 1), "iconStar", 120).Tint(palette::kYellow));
            // Closing from the frame goes through Hide, so the caller's close action runs just as
            // it does after a button.
            const kit::Frame frame{.title = title, .onClose = {self, [&self] { self.Hide(); }}};
            // The reward starts without an amount; Show writes it through the bound rewardAmount.
            // With the refusal button at 90 from the bottom, the rate button moves up from 170 to
            // 260 to make room for it.
            Views body{kit::Sunburst("Shine", 900).At(Align::kTop, {0, -60}),
                       kit::Row("Stars", {.spacing = 16}, std::move(stars)).At(Align::kTop, {800, 140}, {0, -260}),
                       kit::Paragraph("Text", 48).Term(text).At(Align::kTop, {900, 240}, {0, -460}),
                       kit::Amount("Reward", "crystalIcon", 72)
                           .At(Align::kTop, {400, 110}, {0, -720})
                           .Bind(self.rewardAmount, "Amount"),
                       kit::ActionButton("Rate", kit::Role::Main)
                           .Term("RateButton")
                           .At(Align::kBottom, {600, 170}, {0, offersNever ? 260.f : 170.f})
                           .OnClick(self, &Self::RateClick)};
            if (offersNever)
                body.push_back(kit::ActionButton("Never", kit::Role::Quiet)
                                   .Term("RateNever")
                                   .At(Align::kBottom, {460, 130}, {0, 90})
                                   .OnClick(self, &Self::HideNeverShow));
            return {kit::Sheet(self, frame, std::move(body))};
        });
}

// The icon button is a child of the part and not the part itself, which is what lets SetVisible
// hide it while the component keeps running.
View RateAppRewardButton::Layout() {
    return kit::Part<RateAppRewardButton>(
               "RateAppButton",
               [](RateAppRewardButton&) -> Views {
                   // The handler captures nothing and looks the service up at the click, so it
                   // needs no owner that could go away.
                   return {kit::IconButton("RateApp", "iconStar", kit::Role::Main, 130)
                               .Fill()
                               .OnClick({Owner::Forever(), [] {
                                             Audio::Play("Click");
                                             GameRegister::Get<RateApplicationService>().ShowRateAppRewardPopup();
                                         }})};
               })
        .Size(130, 130);
}

}  // namespace zarn::ui
