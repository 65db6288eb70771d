#include "ui/core/loading_screen.h"

#include "engine/platform/screen.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"
#include "ui/core/popup_message.h"
#include "ui/core/title_card.h"

namespace zarn::ui {
namespace {

constexpr float kBarWidth = 798;
constexpr float kLandscapeLogoScale = 1.4f;
constexpr float kHeldBack = 0.05f;  // The bar is never quite full while there is still something to wait for.

}  // namespace

View LoadingScreen::Layout() {
    return kit::Window<LoadingScreen>("LoadingScreen", [](LoadingScreen& self) -> Views {
        return {
            TitleCard("Portrait").Bind(self.portraitImage),
            TitleCard("Landscape", kLandscapeLogoScale).Bind(self.landscapeImage),
            kit::Label("LoadingLabel", 48).Term("Loading").At(Align::kBottom, {0, 300}),
            kit::Bar("LoadingBar", {kBarWidth, 44}, palette::kYellow)
                .At(Align::kBottom, {0, 220})
                .Bind(self.progressbar, "Fill"),
        };
    });
}

void LoadingScreen::Update() {
    portraitImage->SetActive(!Screen::IsLandscape());
    landscapeImage->SetActive(Screen::IsLandscape());
}

void LoadingScreen::Show() {
    // What the last screen's toasts said is no news on the next one.
    if (auto* toasts = GameRegister::Find<PopupMessage>()) toasts->Clear();
    Node().SetActive(true);
}
void LoadingScreen::Hide() {
    Node().SetActive(false);
}

void LoadingScreen::Progress(float progress) {
    progressbar->GetWidget().SetWidth(Clamp01(progress - kHeldBack) * kBarWidth);
}

}  // namespace zarn::ui
