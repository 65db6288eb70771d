/*
 * Turns script commands into input events and checks of what is on the screen. Handlers that look
 * at widgets build a ScreenView for the moment they ask about, because a view is a snapshot and
 * goes stale once frames run. Handlers that act push events and run frames, so a command's effect
 * has begun by the time the next one starts. A failed check throws an error that carries a dump of
 * the screen.
 */
#include "tools/drive/screen_commands.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/sums.h"
#include "tools/drive/widget_gallery.h"

namespace zarn::drive {
namespace {

using Arguments = Driver::Arguments;

constexpr float kDefaultPatience = 10;  // Seconds.
constexpr float kSettleSeconds = 0.6f;  // The longest that `until` waits for its target to stop moving.
constexpr float kDragRestSeconds = 0.3f;
// Each step of a drag is one move event and one frame.
constexpr int kDragFrames = 12;
constexpr int kLargestScreenSide = 4096;

float NumberOr(Arguments arguments, size_t index, float fallback) {
    return index < arguments.size() ? arguments[index].Number() : fallback;
}

// Takes the caller's view rather than a fresh one, so that the dump shows the screen the check was
// made on.
[[noreturn]] void Fail(const ScreenView& view, std::string_view message) {
    throw Error(fmt::format("{}\nOn the screen:\n{}", message, view.Dump()));
}

// Looks up the raw word, since quotes and angle brackets in a target decide what is compared. A
// covered widget passes too; PointOf is the stricter check.
Widget& Visible(const ScreenView& view, const Word& target) {
    Widget* widget = view.Find(target.raw);
    if (!widget) Fail(view, fmt::format("{} is not visible", target.raw));
    return *widget;
}

Vector2 PointOf(const Word& target) {
    const ScreenView view;
    const Widget& widget = Visible(view, target);
    const std::optional<Vector2> point = view.UncoveredPoint(widget);
    // CoverOf can be dereferenced here: UncoveredPoint tries the centre first, so having no free
    // point means that something was hit at the centre, which is where CoverOf looks.
    if (!point) Fail(view, fmt::format("{} is covered by {}", target.raw, view.CoverOf(widget)->Node().Path()));
    return *point;
}

// Runs a frame after the event, so that a press and its release are not handed over together.
void Send(Driver& driver, InputEvent event) {
    Input::Push(std::move(event));
    driver.RunFrame();
}

// The point is fixed before the press. The release goes there even if the target moves while it is
// held.
void Tap(Driver& driver, Arguments arguments) {
    const Vector2 point = PointOf(arguments[0]);
    Send(driver, MouseButtonEvent{point, true});
    driver.RunFor(NumberOr(arguments, 1, 0));
    Send(driver, MouseButtonEvent{point, false});
}

void DragAndRest(Driver& driver, Arguments arguments, float restSeconds) {
    const Vector2 from = PointOf(arguments[0]);
    // DX and DY are in canvas units and events are in pixels: with a scale factor of 2, a DX of
    // 100 moves the pointer 200 pixels.
    const float scale = Visible(ScreenView(), arguments[0]).Node().FindInParents<Canvas>()->ScaleFactor();
    const Vector2 to = from + Vector2(arguments[1].Number(), arguments[2].Number()) * scale;
    Send(driver, MouseButtonEvent{from, true});
    // Starts at 1 and includes the last step, so the pointer ends exactly on the goal: a drag of
    // 120 pixels moves 10 a frame. The 1.f keeps the fraction from being an integer division,
    // which would give 0 until the last step.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        Send(driver, MouseMoveEvent{Lerp(from, to, 1.f * frame / kDragFrames)});
    driver.RunFor(restSeconds);
    Send(driver, MouseButtonEvent{to, false});
}

void Drag(Driver& driver, Arguments arguments) {
    DragAndRest(driver, arguments, NumberOr(arguments, 3, kDragRestSeconds));
}

// Lets go without the rest that a drag has after its last move.
void Swipe(Driver& driver, Arguments arguments) {
    DragAndRest(driver, arguments, 0);
}

void Wheel(Driver& driver, Arguments arguments) {
    // Pushed without a frame of its own, ahead of the wheel event, so the pointer is already over
    // the target when the wheel turns.
    Input::Push(MouseMoveEvent{PointOf(arguments[0])});
    Send(driver, WheelEvent{{0, arguments[1].Number()}});
}

void PressKey(Driver& driver, Arguments arguments) {
    const std::optional<Key> key = TryParseEnum<Key>(arguments[0].text);
    if (!key) throw Error(fmt::format("there is no key {}", arguments[0].raw));
    Send(driver, KeyEvent{*key, true});
    driver.RunFor(NumberOr(arguments, 1, 0));
    Send(driver, KeyEvent{*key, false});
}

// Text goes to the focused field and not to a target, so a script has to focus one first, for
// example with a tap.
void Type(Driver& driver, Arguments arguments) {
    if (!WidgetSystem::Get().FocusedField()) Fail(ScreenView(), "no field has the focus");
    Send(driver, TextEvent{arguments[0].text});
}

void Until(Driver& driver, Arguments arguments) {
    std::optional<Rect> box;
    // Besides answering, this stores the target's box, or clears it, for the settling check below.
    const auto isUncovered = [&] {
        const ScreenView view;
        const Widget* widget = view.Find(arguments[0].raw);
        box = widget && view.UncoveredPoint(*widget) ? std::optional(widget->ScreenRect()) : std::nullopt;
        return box.has_value();
    };
    // After a timeout PointOf is called for its error, which tells an invisible target from a
    // covered one. If the target has come free by then, it doesn't throw and the command goes on.
    if (!driver.RunUntil(isUncovered, NumberOr(arguments, 1, kDefaultPatience))) PointOf(arguments[0]);

    // A window ignores taps while it opens, and a moving button may slip from under the finger.
    std::optional<Rect> before;
    // Settled means the same box on two checks in a row: for boxes A, B, B the earlier values are
    // none, A, B, so the third check succeeds. A target that disappears or gets covered also ends
    // the wait.
    const auto hasSettled = [&] { return !isUncovered() || std::exchange(before, box) == box; };
    // The result is dropped on purpose: a target that never rests, such as a pulsing button, must
    // not fail the command.
    std::ignore = driver.RunUntil(hasSettled, kSettleSeconds);
}

void Absent(Driver&, Arguments arguments) {
    const ScreenView view;
    if (const Widget* widget = view.Find(arguments[0].raw))
        Fail(view, fmt::format("{} is visible, as {}", arguments[0].raw, widget->Node().Path()));
}

void Gone(Driver& driver, Arguments arguments) {
    // Asks for no match at all, so a target that is merely covered still counts as present.
    const auto isGone = [&] { return ScreenView().FindAll(arguments[0].raw).empty(); };
    // Absent looks again and throws, naming the widget that is still there.
    if (!driver.RunUntil(isGone, NumberOr(arguments, 1, kDefaultPatience))) Absent(driver, arguments);
}

/// The one text that a target shows, itself or inside.
std::string OneText(const ScreenView& view, const Word& target) {
    const std::vector<std::string> texts = view.TextsIn(Visible(view, target));
    if (texts.size() != 1) Fail(view, fmt::format("{} shows {} texts, not one", target.raw, texts.size()));
    return texts[0];
}

/// `expect TARGET OP SUM`: the one number that the target shows stands so to the sum.
void ExpectNumber(Driver& driver, Arguments arguments) {
    const ScreenView view;
    const std::string text = OneText(view, arguments[0]);
    const std::optional<double> shown = NumberIn(text);
    // The words from the third on form the sum, and names in it are looked up among the values
    // that `read` stored.
    const double wanted = Sum(arguments.subspan(2),
                              [&driver](const std::string& name) -> const std::string& { return driver.Recall(name); });
    // A text without a number fails as well. The message gives both the computed value and the
    // words it came from.
    if (!shown || !Relates(*shown, arguments[1].text, wanted)) {
        std::string sum;
        for (const Word& word : arguments.subspan(2)) sum += " " + word.raw;
        Fail(view, fmt::format("{} shows \"{}\", not {} {} ({}{})", arguments[0].raw, text, arguments[1].text, wanted,
                               arguments[1].text, sum));
    }
}

void Expect(Driver& driver, Arguments arguments) {
    // The number of words picks the check: one asks only for visibility, two compare a text
    // pattern, and three or more compare a number.
    if (arguments.size() > 2) return ExpectNumber(driver, arguments);
    const ScreenView view;
    const Widget& widget = Visible(view, arguments[0]);
    if (arguments.size() < 2) return;
    const std::vector<std::string> texts = view.TextsIn(widget);
    // One matching text is enough, so a target with several labels passes if any of them fits.
    if (std::ranges::none_of(texts, [&](const std::string& text) { return MatchesPattern(text, arguments[1].text); }))
        Fail(view, fmt::format("{} shows \"{}\", not {}", arguments[0].raw, Join(texts, "\", \""), arguments[1].raw));
}

void Read(Driver& driver, Arguments arguments) {
    // Stored as text, not as a number, and only if the target shows exactly one text.
    driver.Remember(arguments[1].text, OneText(ScreenView(), arguments[0]));
}

void Say(Driver& driver, Arguments arguments) {
    driver.print(fmt::format("{} shows {}\n", arguments[0].raw, OneText(ScreenView(), arguments[0])));
}

void Is(Driver&, Arguments arguments) {
    const ScreenView view;
    // Searches up through the parents, so naming a label within a button reports on the button.
    const auto* control = Visible(view, arguments[0]).Node().FindInParents<Control>();
    if (!control) Fail(view, fmt::format("{} is not a control", arguments[0].raw));
    // A toggle has two states at once, such as "enabled" and "on", and either word passes. For
    // other controls "on" and "off" always fail.
    std::vector<std::string> states{control->IsUsable() ? "enabled" : "disabled"};
    if (const auto* toggle = dynamic_cast<const Toggle*>(control))
        states.emplace_back(toggle->IsChecked() ? "on" : "off");
    if (std::ranges::find(states, arguments[1].text) == states.end())
        Fail(view, fmt::format("{} is {}, not {}", arguments[0].raw, Join(states, " and "), arguments[1].text));
}

void Dump(Driver& driver, Arguments) {
    driver.print(ScreenView().Dump());
}

void Shot(Driver&, Arguments arguments) {
    Window* window = Engine::Find<Window>();
    // A run without a window gets a hidden one here, since the picture is captured from a window.
    if (!window) window = &Engine::Install<Window>(WindowOptions{.hidden = true});
    window->Capture().SavePng(arguments[0].text);
}

void Size(Driver& driver, Arguments arguments) {
    const int width = RoundToInt(arguments[0].Number()), height = RoundToInt(arguments[1].Number());
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestScreenSide)
        throw Error(fmt::format("a screen's sides are from 1 to {} pixels", kLargestScreenSide));
    const float top = NumberOr(arguments, 2, 0), bottom = NumberOr(arguments, 3, 0);
    // Some height must remain: at a height of 1000, a top of 600 and a bottom of 400 are refused.
    if (std::min(top, bottom) < 0 || top + bottom >= height)
        throw Error("a notch and a home bar leave some of the screen, and neither is below 0");
    Screen::SetSize(width, height);
    const bool isWhole = top == 0 && bottom == 0;
    // Heights count from the bottom edge: `size 1080 1920 100 50` gives the corners (0, 50) and
    // (1080, 1820). With no insets the safe area is cleared, not set to the full screen.
    Screen::SetSafeArea(isWhole ? std::nullopt : std::optional(Rect{{0, bottom}, {width, height - top}}));
    driver.RunFrame();
}

void Gallery(Driver& driver, Arguments) {
    ShowWidgetGallery();
    driver.RunFrame();
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    // Each usage text sits beside its handler, and the handlers read their words by position, so
    // the two have to change together.
    constexpr std::pair<const char*, void (*)(Driver&, Arguments)> kCommands[] = {
        {"tap TARGET [SECONDS]", Tap},
        {"drag TARGET DX DY [SECONDS]", Drag},
        {"swipe TARGET DX DY", Swipe},
        {"wheel TARGET NOTCHES", Wheel},
        {"key NAME [SECONDS]", PressKey},
        {"type \"TEXT\"", Type},
        {"until TARGET [SECONDS]", Until},
        {"gone TARGET [SECONDS]", Gone},
        {"expect TARGET [\"TEXT\"|OP VALUE] ...", Expect},
        {"read TARGET NAME", Read},
        {"say TARGET", Say},
        {"absent TARGET", Absent},
        {"is TARGET enabled|disabled|on|off", Is},
        {"dump", Dump},
        {"shot FILE.png", Shot},
        {"size WIDTH HEIGHT [TOP BOTTOM]", Size},
        {"gallery", Gallery},
    };
    for (const auto& [usage, run] : kCommands)
        driver.AddCommand(usage, [&driver, run](Arguments arguments) { run(driver, arguments); });

    // What a target showed, by the target, for comparing across a restart.
    auto notes = std::make_shared<std::map<std::string, std::string>>();
    // The raw target is the key, so `same` must spell it exactly as `note` did. Noting a target
    // again replaces the earlier dump.
    driver.AddCommand("note TARGET", [notes](Arguments arguments) {
        const ScreenView view;
        (*notes)[arguments[0].raw] = view.Dump(Visible(view, arguments[0]));
    });
    driver.AddCommand("same TARGET", [notes](Arguments arguments) {
        const auto noted = notes->find(arguments[0].raw);
        if (noted == notes->end()) throw Error(fmt::format("{} was not noted", arguments[0].raw));
        const ScreenView view;
        const std::string shown = view.Dump(Visible(view, arguments[0]));
        if (shown != noted->second)
            Fail(view, fmt::format("{} shows\n{}but it showed\n{}", arguments[0].raw, shown, noted->second));
    });
}

}  // namespace zarn::drive
