/*
 * Clicks character popups away through the input queue, one step per starting frame: a press on
 * one, its release on the next. The command only flips a switch; the frame subscription made on
 * registration does the clicking. Between frames just the switch and the pressed point are kept,
 * and the popups are looked up afresh.
 */
#include "tools/drive/character_passer.h"

#include <optional>

#include "engine/core/error.h"
#include "engine/platform/input.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"

namespace zarn::drive {
namespace {

/// Presses on one frame and lets go on the next, as a finger would.
class CharacterPasser : public Object {
public:
    explicit CharacterPasser(Driver& driver) { driver.frameStarting.Subscribe(this, &CharacterPasser::Pass); }

    void Switch(bool on) { isOn_ = on; }

private:
    void Pass() {
        // Comes before the switch check, so that `characters stop` right after a press still lets
        // the button go.
        if (pressed_) {
            Input::Push(MouseButtonEvent{*pressed_, false});
            pressed_.reset();
            return;
        }
        if (!isOn_) return;
        // The wheel has no way out but its free spin.
        constexpr const char* kWaysOut[] = {"MerchantEventPopup/Close", "TrainerEventPopup/Close",
                                            "AngelEventPopup/Close", "FortuneWheelEventPopup/TapToClose",
                                            "FortuneWheelEventPopup/FreeWheel/Spin"};
        const ScreenView view;
        for (const char* wayOut : kWaysOut) {
            const Widget* button = view.Find(wayOut);
            // A button whose parent is still tweening is passed over and tried again next frame.
            if (!button || Tweens::IsTweening(*button->Node().Parent())) continue;
            if (const std::optional<Vector2> point = view.UncoveredPoint(*button)) {
                Input::Push(MouseButtonEvent{*point, true});
                // Kept because the release must land on the same point, even if the popup has gone
                // by then.
                pressed_ = point;
                return;
            }
        }
    }

    bool isOn_ = false;
    std::optional<Vector2> pressed_;
};

}  // namespace

void AddCharactersCommand(Driver& driver) {
    // The command's closure shares ownership, which keeps the subscribed passer alive after this
    // function returns.
    auto passer = std::make_shared<CharacterPasser>(driver);
    driver.AddCommand("characters pass|stop", [passer](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "pass" && state != "stop") throw Error("use: characters pass or characters stop");
        passer->Switch(state == "pass");
    });
}

}  // namespace zarn::drive
