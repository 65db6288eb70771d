/*
 * Creates the touch controls of a level under one parent: a stick area for movement, another above
 * it for the camera, and a jump button. Each helper adds a child, gives it its look where it has
 * one, and returns the control component. BuildLevelControls calls them in a fixed order, hands
 * the movement stick to AppMenu and returns references, which hold only as long as the widgets do.
 */
#include "ui/battle/level_controls.h"

#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "foundation/game_register.h"
#include "runner/race/ccp_player_input_handler.h"
#include "scene/controls/controls.h"
#include "ui/core/app_menu.h"

namespace zarn::ui {
namespace {

using runner::StickControls;

// Both stick areas meet at this share of the parent's height, so they neither overlap nor leave a
// gap: of 1000 units, the lower 550 steer and the upper 450 turn the camera.
constexpr float kSteeringShare = 0.55f;
constexpr float kThumbHeight = 170;
constexpr Color kArrowColor = Color::Hex(0xFFE066);

Joystick& AddMovementStick(Widget& parent) {
    Widget& area =
        parent.AddChild(std::string(StickControls::MovementStickName),
                        {.anchorMin = Align::kBottomLeft, .anchorMax = {1, kSteeringShare}, .sizeDelta = Vector2(0)});
    auto& stick = area.Add<Joystick>();
    stick.Base().Place(Anchoring::At(Align::kBottomLeft, Vector2(300), {110, kThumbHeight - 20}));
    stick.Base().Add<Image>(BoxStyle{.radius = BoxStyle::kRound,
                                     .color = Color::Hex(0x2B2350, 0.22f),
                                     .outline = 8,
                                     .outlineColor = kWhite.WithAlpha(0.7f)});
    // An arrow on the ring, shown while the stick is held, turns to where the hero goes. It points up and to the right
    // before it turns.
    const IconArt arrow{.polygons = {{{0.9f, 0.9f}, {0.68f, 0.82f}, {0.82f, 0.68f}}}, .rounding = 0.04f};
    // The picture is 460 wide on a ring of 300, so it reaches 80 beyond it on each side and the
    // arrow can circle outside. It starts fully transparent, as nothing is held yet.
    auto& pointer = stick.Base()
                        .AddChild("RoutePointer", Anchoring::Centered(Vector2(460)))
                        .Add<Image>(arrow, kArrowColor.WithAlpha(0));
    area.Add<battle::JoystickRoutePointer>(pointer);
    stick.Knob().Place(Anchoring::Centered(Vector2(140)));
    stick.Knob().Add<Image>(BoxStyle{
        .radius = BoxStyle::kRound, .color = kWhite, .bottomColor = Color::Hex(0xD8E2FF), .lip = 10, .shadow = 12});
    return stick;
}

// No picture is added here, so this half of the screen shows no stick of its own.
Joystick& AddCameraStick(Widget& parent) {
    Widget& area =
        parent.AddChild(std::string(StickControls::CameraStickName),
                        {.anchorMin = {0, kSteeringShare}, .anchorMax = Align::kTopRight, .sizeDelta = Vector2(0)});
    return area.Add<Joystick>(JoystickOptions{.radius = 70, .maxLength = StickControls::MaxRateMagnitude});
}

TouchButton& AddJumpButton(Widget& parent) {
    // The widget's name and the button's action are the same constant.
    Widget& button = parent.AddChild(std::string(kJumpAction),
                                     Anchoring::At(Align::kBottomRight, Vector2(260), {-90, kThumbHeight}));
    button.Add<Image>(BoxStyle{.radius = BoxStyle::kRound,
                               .color = Color::Hex(0xFFD84D),
                               .bottomColor = Color::Hex(0xFFA62B),
                               .outline = 8,
                               .outlineColor = kWhite,
                               .lip = 14,
                               .gloss = 0.25f,
                               .shadow = 14});
    const IconArt arrow{.strokes = {{{-0.6f, 0.05f}, {0, 0.6f}, {0.6f, 0.05f}}, {{0, 0.55f}, {0, -0.6f}}},
                        .outlineColor = Color::Hex(0xC46A12)};
    button.AddChild("Arrow", Anchoring::Centered(Vector2(140), {0, 8})).Add<Image>(arrow);
    return button.Add<TouchButton>(std::string(kJumpAction));
}

}  // namespace

LevelControls BuildLevelControls(Widget& parent) {
    // Braced initialisers are evaluated from left to right, so the jump button is added last. It
    // stands in the corner of the movement area and has to lie over it to get its taps.
    const LevelControls controls{AddMovementStick(parent), AddCameraStick(parent), AddJumpButton(parent)};
    GameRegister::Get<AppMenu>().joystick = controls.movementStick;
    return controls;
}

}  // namespace zarn::ui
