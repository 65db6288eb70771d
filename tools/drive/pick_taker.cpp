#include "tools/drive/pick_taker.h"

#include <optional>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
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

    void Switch(bool on) { isOn_ = on; }

private:
    void Take() {
        if (pressed_) {
            Input::Push(MouseButtonEvent{*pressed_, false});
            pressed_.reset();
            return;
        }
        if (!isOn_) return;
        const auto* window = Scene::FindComponent<ui::NewAbilityWindow>();
        if (!window || !window->IsOpen() || window->IsAnimating() || window->IsSpinning()) return;
        const ScreenView view;
        for (const Ref<ui::AbilityCell>& cell : window->cells) {
            // Healing is used at once and never listed, so it is the last choice.
            if (!cell || !cell->Node().IsActiveInHierarchy() || cell->Type() == config::AbilityType::Heal) continue;
            if (Press(view, *cell)) return;
        }
        for (const Ref<ui::AbilityCell>& cell : window->cells)
            if (cell && cell->Node().IsActiveInHierarchy() && Press(view, *cell)) return;
    }

    bool Press(const ScreenView& view, const ui::AbilityCell& cell) {
        const Widget* frame = cell.frame ? cell.frame->Node().Find<Widget>() : nullptr;
        const std::optional<Vector2> point = frame ? view.UncoveredPoint(*frame) : std::nullopt;
        if (!point) return false;
        Input::Push(MouseButtonEvent{*point, true});
        pressed_ = point;
        return true;
    }

    bool isOn_ = false;
    std::optional<Vector2> pressed_;
};

}  // namespace

void AddPickCommand(Driver& driver) {
    auto taker = std::make_shared<PickTaker>(driver);
    driver.AddCommand("picks on|off", [taker](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "on" && state != "off") throw Error("use: picks on or picks off");
        taker->Switch(state == "on");
    });
}

}  // namespace zarn::drive
