/*
 * Draws a full-screen placeholder advertisement with a countdown, and reports whether it ran to
 * its end. `Open` builds the widgets on a canvas of their own, `Update` then advances the clock
 * each frame, and `Close` is reached from the button, the back key or the end of the time.
 * `elapsed_` drives both the picture and the final answer.
 */
#include "services/stand_ins/ad_screen.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zarn::services {
namespace {

constexpr int kAboveEverything = 30'000;
constexpr Color kSky = Color::Hex(0x5B47C7);
constexpr Color kNight = Color::Hex(0x2B2350);
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kFaint = kWhite.WithAlpha(0.18f);
constexpr DiscArt kRing{.hole = 0.84f};

Button& AddCloseButton(Widget& parent) {
    Widget& button = parent.AddChild("AdClose", Anchoring::At(Align::kTopRight, Vector2(120), Vector2(-48)));
    button.Add<Image>(Art(BoxStyle{.radius = BoxStyle::kRound}), kFaint);
    button.AddChild("Cross", Anchoring::Fill(34))
        .Add<Image>(Art(IconArt{.strokes = {{{-0.7f, -0.7f}, {0.7f, 0.7f}}, {{-0.7f, 0.7f}, {0.7f, -0.7f}}}}));
    return button.Add<Button>();
}

}  // namespace

AdScreen& AdScreen::Open(const std::string& captionTerm, Callback<void(bool)> onClosed) {
    Widget& root = Canvas::Create("AdScreen", kAboveEverything).GetWidget();
    // A scene change must not take the screen away before `onClosed_` has been called.
    root.Node().KeepAcrossScenes();
    AdScreen& screen = root.Add<AdScreen>();
    screen.onClosed_ = std::move(onClosed);
    screen.Build(root, captionTerm);
    // Only after `Build`, which sets the `ring_` and `countdown_` used here. It saves the first
    // frame from showing an empty number.
    screen.ShowProgress();
    return screen;
}

void AdScreen::Build(Widget& root, const std::string& captionTerm) {
    root.AddChild("Backdrop").Add<Image>(Art(BoxStyle{.color = kSky, .bottomColor = kNight}));
    root.AddChild("AdTitle", Anchoring::Centered({960, 120}, {0, 380}))
        .Add<Text>("", TextStyle{.size = 84, .bold = true, .outline = 0.1f, .shadow = 0.06f, .minSize = 50})
        .SetTerm("AdScreenTitle");
    root.AddChild("AdCaption", Anchoring::Centered({700, 160}, {0, -380}))
        .Add<Text>("", TextStyle{.size = 48})
        .SetTerm(captionTerm);

    Widget& dial = root.AddChild("Dial", Anchoring::Centered(Vector2(420)));
    dial.Add<Image>(Art(kRing), kFaint);
    ring_ = dial.AddChild("Ring").Add<Image>(Art(kRing), kGold);
    ring_->fillMethod = FillMethod::Radial;
    countdown_ = dial.AddChild("AdCountdown").Add<Text>("", TextStyle{.size = 200, .bold = true});

    // Only the close button is kept inside the safe area; the backdrop still covers the whole
    // screen.
    Widget& safe = root.AddChild("Safe");
    safe.Add<SafeArea>();
    AddCloseButton(safe).SetListener({this, [this] { Close(); }});
}

void AdScreen::Update() {
    // Unscaled, so that the game's time scale doesn't affect the countdown, and capped, so that
    // one long frame can't skip through it. A pause stops the clock, but the screen can still be
    // closed.
    if (!paused_) elapsed_ += std::min(Time::UnscaledDeltaTime(), Time::kMaxFrameTime);
    ShowProgress();
    // On release, so that the game underneath doesn't take the same press for its own.
    if (elapsed_ >= kSeconds || Input::WasReleased(Key::Escape)) Close();
}

void AdScreen::ShowProgress() {
    ring_->SetFillAmount(elapsed_ / kSeconds);
    // Rounded up, so that 0 doesn't show while time is left: after 0.4 of 3 seconds, 2.6 are left
    // and the text is 3.
    countdown_->SetText(ToText(CeilToInt(kSeconds - elapsed_)));
}

void AdScreen::Close() {
    Node().Destroy();
    // Closing at 1.2 seconds reports false. The back key in the very frame that completes the time
    // still reports true.
    onClosed_.CallOnce(elapsed_ >= kSeconds);
}

}  // namespace zarn::services
