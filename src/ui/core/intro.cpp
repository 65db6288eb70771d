/*
 * Lays out the splash and runs its bar and caption. `Intro` is the handle that other code calls,
 * and it ignores calls while `intro` is unbound; `IntroBehaviour` is the component on screen,
 * which watches the connection and changes the caption.
 */
#include "ui/core/intro.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "net/monitor/network_monitor.h"
#include "ui/core/kit.h"
#include "ui/core/network_indicator.h"
#include "ui/core/title_card.h"

namespace zarn::ui {
namespace {

// The bar follows the clock and not real loading steps: after 45 seconds it is half full.
constexpr float kLongestWaitSeconds = 90;

}  // namespace

View IntroBehaviour::Layout() {
    return kit::Window<IntroBehaviour>("Intro", [](IntroBehaviour& self) -> Views {
        return {
            TitleCard("IntroScreen"),
            kit::Label("IntroLabel", 48).Term("Loading").At(Align::kBottom, {0, 300}).Bind(self.loadingText),
            kit::Bar("IntroBar", {798, 44}, palette::kYellow)
                .At(Align::kBottom, {0, 220})
                .Bind(self.progressbar, "Fill"),
        };
    });
}

void IntroBehaviour::Update() {
    const auto& monitor = GameRegister::Get<net::NetworkMonitor>();
    const bool waiting = NetworkIndicator::StatusOf(monitor.IsServerReachable(), monitor.GetConnectQuality()) ==
                         NetworkIndicator::Status::NETWORK_ERROR;
    // The caption is written only when the state changes. Otherwise each frame would overwrite
    // what `Intro::SetText` has put there.
    if (waiting == waitingForServer_) return;
    waitingForServer_ = waiting;
    loadingText->SetTerm(waiting ? "WaitingForServer" : "Loading");
}

void Intro::Show() {
    if (!intro) return;
    intro->Node().SetActive(true);
    Image& bar = *intro->progressbar;
    // Empties the bar that an earlier showing may have left full.
    bar.SetFillAmount(0);
    Tweens::Progress(bar, kLongestWaitSeconds, [&bar](float progress) {
        bar.SetFillAmount(progress);
    }).SetEase(Ease::Linear);
}

void Intro::Hide() {
    if (!intro) return;
    // Ends the running tween before the splash goes, so it does not keep filling a hidden bar.
    Tweens::Complete(intro->progressbar);
    intro->Node().SetActive(false);
}

void Intro::HideIfShown() {
    if (intro && intro->Node().IsActive()) Hide();
}

// The text stays until the connection state next changes, when `Update` replaces it.
void Intro::SetText(std::string newText, bool localize) {
    if (intro)
        localize ? intro->loadingText->SetTerm(std::move(newText)) : intro->loadingText->SetText(std::move(newText));
}

}  // namespace zarn::ui
