/*
 * Plays part of a chapter for a script by hooking the start of driver frames and pushing mouse
 * events itself. The `picks` command only sets two switches, and the work is done in Take, which
 * either finishes an earlier press or looks for one new thing to press. A press and its release
 * therefore fall on different calls, linked by the remembered point.
 */
#include "tools/drive/pick_taker.h"

#include <optional>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/new_ability_window.h"

namespace zarn::drive {
namespace {

/// Presses on one frame and lets go on the next, as a finger would.
class PickTaker : public Object {
public:
    explicit PickTaker(Driver& driver) { driver.frameStarting.Subscribe(this, &PickTaker::Take); }

    void Switch(bool picks, bool characters) {
        takesPicks_ = picks;
        passesCharacters_ = characters;
    }

private:
    void Take() {
        // The release comes before the switches are looked at, so a press made just before `picks
        // off` still gets its release. Nothing new is pressed on that call.
        if (pressed_) {
            Input::Push(MouseButtonEvent{*pressed_, false});
            pressed_.reset();
            return;
        }
        if (passesCharacters_ && PassCharacters()) return;
        if (!takesPicks_) return;
        const auto* window = Scene::FindComponent<ui::NewAbilityWindow>();
        if (!window || !window->IsOpen() || window->IsAnimating() || window->IsSpinning()) return;
        const ScreenView view;
        for (const Ref<ui::AbilityCell>& cell : window->cells) {
            // Healing is used at once and never listed, so it is the last choice.
            if (!cell || !cell->Node().IsActiveInHierarchy() || cell->Type() == config::AbilityType::Heal) continue;
            if (Press(view, *cell)) return;
        }
        // Reached only when no offer but Heal could be pressed; this pass lets Heal through.
        for (const Ref<ui::AbilityCell>& cell : window->cells)
            if (cell && cell->Node().IsActiveInHierarchy() && Press(view, *cell)) return;
    }

    /// The characters by the exit are passed by: their windows are closed as soon as they stand still.
    bool PassCharacters() {
        // The wheel has no way out but its free spin.
        constexpr const char* kCloses[] = {"MerchantEventPopup/Close", "TrainerEventPopup/Close",
                                           "AngelEventPopup/Close", "FortuneWheelEventPopup/TapToClose",
                                           "FortuneWheelEventPopup/FreeWheel/Spin"};
        const ScreenView view;
        for (const char* close : kCloses) {
            const Widget* button = view.Find(close);
            // A button is left for a later frame while its parent is tweening, and the next path
            // is tried instead.
            if (!button || Tweens::IsTweening(*button->Node().Parent())) continue;
            if (const std::optional<Vector2> point = view.UncoveredPoint(*button)) {
                Input::Push(MouseButtonEvent{*point, true});
                pressed_ = point;
                return true;
            }
        }
        return false;
    }

    bool Press(const ScreenView& view, const ui::AbilityCell& cell) {
        const Widget* frame = cell.frame ? cell.frame->Node().Find<Widget>() : nullptr;
        const std::optional<Vector2> point = frame ? view.UncoveredPoint(*frame) : std::nullopt;
        if (!point) return false;
        Input::Push(MouseButtonEvent{*point, true});
        pressed_ = point;
        return true;
    }

    bool takesPicks_ = false;
    bool passesCharacters_ = false;
    // Set between a press and its release, which goes to the same point even if the button has
    // moved or vanished since.
    std::optional<Vector2> pressed_;
};

}  // namespace

void AddPickCommand(Driver& driver) {
    // The command's handler holds the taker by shared pointer, which keeps it alive after this
    // function returns.
    auto taker = std::make_shared<PickTaker>(driver);
    driver.AddCommand("picks on|off|characters", [taker](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "on" && state != "off" && state != "characters")
            throw Error("use: picks on, picks off or picks characters");
        // "on" gives true and true, "off" gives false and false, and "characters" gives false for
        // the picks and true for the characters.
        taker->Switch(state == "on", state != "off");
    });
}

}  // namespace zarn::drive
