/*
 * Checks how buttons, toggles, text fields, dropdowns and touch controls answer fingers and keys
 * on a live widget tree. Input is pushed as events and frames are run, while listeners append
 * short names to a shared log that is compared with the expected order of events. Reading the log
 * through TapResult also empties it, so one check does not leak into the next. Boxes sit in the
 * middle of the screen, where a later sibling covers an earlier one.
 */
#include <gmock/gmock.h>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_controls.h"
#include "engine/widgets/widget_system.h"
#include "tests/support/widget_fixture.h"

namespace zarn {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class WidgetControlsTest : public test::WidgetFixture {
protected:
    Button& AddButton(Widget& widget, const std::string& name) {
        auto& button = widget.Add<Button>();
        button.clicked.Subscribe(Owner::Forever(), [this, name] { log += name; });
        return button;
    }

    // Returns what has been logged since the last read, the new tap included, and leaves the log
    // empty.
    std::string TapResult(Vector2 position = kMiddle) {
        Tap(position);
        return std::exchange(log, {});
    }

    // Queues press and release together, then runs two frames so that callers can check the
    // outcome straight away.
    void Press(Key key) {
        Input::Push(KeyEvent{key, true});
        Input::Push(KeyEvent{key, false});
        RunFrames(2);
    }

    std::string log;
};

TEST_F(WidgetControlsTest, TheTopmostHitBlocksAndClicksBubbleToParents) {
    AddButton(root.AddChild("Backdrop"), "back");
    Widget& card = AddBox({200, 200});
    Button& button = AddButton(card, "card");
    // The badge is centred 300 units to the right, outside the 200 unit card, so a tap there
    // reaches the card's button by going up from child to parent. Once the card has a clipper, the
    // same spot falls through to the backdrop.
    card.AddChild("Badge", Anchoring::Centered({50, 50}, {300, 0})).Add<Image>();
    EXPECT_EQ(TapResult(), "card");
    EXPECT_EQ(TapResult(kMiddle + Vector2(300, 0)), "card");
    card.Add<Clipper>();
    EXPECT_EQ(TapResult(kMiddle + Vector2(300, 0)), "back");

    // A button that is not interactable still blocks what lies behind it, while one that receives
    // no taps lets them through to the backdrop.
    button.SetInteractable(false);
    EXPECT_EQ(TapResult(), "");
    button.SetInteractable(true);
    button.SetReceivesTaps(false);
    EXPECT_EQ(TapResult(), "back");
    button.SetReceivesTaps(true);

    // A fully transparent image still blocks taps. Disabling it uncovers the card again.
    auto& cover = AddBox({100, 100}).Add<Image>(kClear);
    EXPECT_EQ(TapResult(), "");
    cover.SetEnabled(false);
    EXPECT_EQ(TapResult(), "card");
    root.Add<WidgetGroup>().interactable = false;
    EXPECT_EQ(TapResult(), "");
}

TEST_F(WidgetControlsTest, SortOrderBeatsSiblingOrderAndADisabledCanvasTakesNoTaps) {
    Widget& first = AddBox({200, 200});
    Button& button = AddButton(first, "first");
    AddButton(AddBox({200, 200}), "second");
    EXPECT_EQ(TapResult(), "second");
    auto& canvas = first.Add<Canvas>(1);
    EXPECT_EQ(TapResult(), "first");
    // This takes the box out of tapping but leaves the button active and enabled, so that state
    // alone does not tell whether a tap can arrive.
    canvas.SetEnabled(false);
    EXPECT_EQ(TapResult(), "second");
    EXPECT_TRUE(button.IsActiveAndEnabled());
}

TEST_F(WidgetControlsTest, APressThatIsInterruptedIsNoClick) {
    Button& button = AddButton(AddBox({200, 200}), "click");
    // The box reaches 100 units from the middle, so a release 300 units away lies outside it.
    Drag(kMiddle, {300, 0});
    Finger(Began, kMiddle);
    EXPECT_TRUE(button.IsPressed());
    Finger(Canceled, kMiddle);
    EXPECT_FALSE(button.IsPressed());

    // The popup appears under a held finger, so the release lands on another widget than the press
    // did.
    Finger(Began, kMiddle);
    Widget& popup = root.AddChild("Popup");
    popup.Add<Image>();
    Finger(Ended, kMiddle);
    popup.Node().Destroy();

    Finger(Began, kMiddle);
    button.Node().Destroy();
    RunFrames();
    Finger(Ended, kMiddle);
    EXPECT_EQ(log, "");
}

TEST_F(WidgetControlsTest, ListenersMayDestroyTheirOwnControls) {
    auto& toggle = AddBox({200, 200}).Add<Toggle>();
    // Owns the subscription below and, by turning false, also tells that the toggle was destroyed
    // from inside its own event.
    const Ref<Toggle> alive = toggle;
    toggle.changed.Subscribe(alive, [&](bool) { toggle.Node().Destroy(); });
    Tap();
    EXPECT_FALSE(alive);

    auto& field = AddBox({600, 100}).Add<InputField>();
    field.changed.Subscribe(Owner::Forever(), [&](const std::string&) { field.Node().Destroy(); });
    Tap();
    Input::Push(TextEvent{"x"});
    Press(Key::Enter);
    // Destroying the field has to end text entry too, or input would stay in that mode with no
    // field to receive it.
    EXPECT_FALSE(Input::IsTextEntryActive());
}

TEST_F(WidgetControlsTest, TogglesFireOnChangeOnlyAndAGroupKeepsOneOn) {
    Widget& group = root.AddChild("Group");
    group.Add<ToggleGroup>();
    auto& low = group.AddChild("Low", Anchoring::Bottom(100)).Add<Toggle>(true);
    auto& high = group.AddChild("High", {}).Add<Toggle>();
    low.changed.Subscribe(Owner::Forever(), [&](bool on) { log += on ? "+low" : "-low"; });
    high.changed.Subscribe(Owner::Forever(), [&](bool on) { log += on ? "+high" : "-high"; });
    low.SetChecked(true);
    // The toggle that goes off reports before the one that comes on. A second tap changes nothing,
    // because the group keeps its checked toggle on.
    EXPECT_EQ(TapResult(), "-low+high");
    EXPECT_EQ(TapResult(), "");
    // The group rule holds for a silent change as well: the other toggle goes off, and neither one
    // fires.
    low.SetCheckedSilently(true);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(high.IsChecked());
}

TEST_F(WidgetControlsTest, AFieldEditsByCharactersAndLosesTheFocusToATapOutside) {
    auto& field = AddBox({200, 100}).Add<InputField>();
    field.SetCharacterLimit(5);
    field.Node().SetActive(false);
    // The line break is dropped, which leaves three characters. Focus is requested while the field
    // is inactive and has to hold once it becomes active.
    field.SetText("Ё\nж🙂");
    field.Focus();
    field.Node().SetActive(true);
    Press(Key::Left);
    // Left put the caret before the emoji. Three of five characters are taken, so the first two
    // typed letters fit and the third is dropped.
    Input::Push(TextEvent{"ики"});
    RunFrames();
    EXPECT_EQ(field.GetText(), "Ёжик🙂");
    // Delete takes the emoji as one character although it is several bytes long, and Backspace at
    // the very start removes nothing.
    Press(Key::Delete);
    Press(Key::Home);
    Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "Ёжик");

    field.SetCharacterLimit(0);
    field.SetText("far longer than the field is wide");
    const Rect caret = field.Node().FindDescendant("Caret")->Get<Widget>().ScreenRect();
    EXPECT_TRUE(field.GetWidget().ContainsScreenPoint(caret.Center()));

    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused() || Input::IsTextEntryActive());
}

TEST_F(WidgetControlsTest, ADropdownAtTheBottomOpensUpwardsAndClosesWithItsWindow) {
    auto& dropdown = root.AddChild("Dropdown", Anchoring::Bottom(100)).Add<Dropdown>();
    dropdown.SetOptions({"a", "b", "c"});
    dropdown.changed.Subscribe(Owner::Forever(), [&](int index) { log += dropdown.Options()[index]; });
    Tap({500, 50});
    // The bar covers heights 0 to 100, so a tap at 170 lands in the list above it, where the last
    // option is nearest to the bar.
    EXPECT_EQ(TapResult({500, 170}), "c");
    // An index past the three options must not log a change while "c" is already chosen, or the
    // next TapResult would return it.
    dropdown.SetValue(7);
    Tap({500, 50});
    EXPECT_EQ(TapResult(), "");
    EXPECT_FALSE(dropdown.IsOpen());

    Tap({500, 50});
    root.Node().SetActive(false);
    EXPECT_EQ(WidgetSystem::Get().HitTest(kMiddle), nullptr);
}

TEST_F(WidgetControlsTest, AStickReportsEveryPhaseWhileAnotherFingerJumps) {
    auto& stick = root.AddChild("Stick").Add<Joystick>(JoystickOptions{.radius = 100});
    auto& jump = AddBox({100, 100}).Add<TouchButton>("Jump");
    std::vector<StickPhase> phases;
    stick.updated.Subscribe(Owner::Forever(), [&](float, float, StickPhase phase) { phases.push_back(phase); });

    Finger(Began, {200, 200});
    Finger(Moved, {250, 200});
    // A move of 50 units on a radius of 100 gives 0.5. The later move of 700 units upwards is cut
    // to a length of 1.
    EXPECT_EQ(stick.Value(), Vector2(0.5f, 0));
    Finger(Began, kMiddle, 1);
    Finger(Moved, {200, 900});
    EXPECT_TRUE(jump.Value());
    EXPECT_EQ(stick.Value(), Vector2(0, 1));
    Finger(Ended, {200, 900});
    Finger(Ended, kMiddle, 1);
    EXPECT_FALSE(jump.Value());
    using P = StickPhase;
    // The six Finger calls give one phase each. Stationary and NoTouch come from the two calls for
    // the other finger, while the stick's own finger rests or is already gone.
    EXPECT_THAT(phases, ElementsAre(P::Began, P::Moved, P::Stationary, P::Moved, P::Ended, P::NoTouch));
    EXPECT_EQ(stick.Base().AnchoredPosition(), Vector2(0));

    // A window that hides the stick must not leave the hero running.
    Finger(Began, {200, 200});
    stick.Node().SetActive(false);
    EXPECT_EQ(phases.back(), P::Ended);
    stick.Node().SetActive(true);
    // The finger is still down after the stick returns, but its old touch is not picked up again.
    Finger(Moved, {300, 200});
    EXPECT_EQ(stick.Value(), Vector2(0));
}

}  // namespace
}  // namespace zarn
