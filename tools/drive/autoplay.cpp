#include "tools/drive/autoplay.h"

#include <memory>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "runner/autopilot/autopilot.h"
#include "runner/race/race_level_runner.h"
#include "tools/drive/driver.h"

namespace zarn::drive {
namespace {

/// Follows whichever runner the game has made, and makes a new autopilot for each round's character.
class Autoplay : public Object {
public:
    explicit Autoplay(Driver& driver) { driver.frameStarting.Subscribe(this, &Autoplay::Steer); }

    void Switch(bool on) {
        isOn_ = on;
        if (!on) LetGo();
    }

private:
    void Steer() {
        if (!isOn_) return;
        const auto* runner = Scene::FindComponent<runner::RaceLevelRunner>();
        GameObject* player = runner ? runner->Player() : nullptr;
        if (!player) return LetGo();
        if (!pilot_ || player_.Get() != player) {
            pilot_.emplace(*player);
            player_ = player;
        }
        Press(pilot_->Update());
    }

    // The game turns the stick by the camera's heading, and the autopilot steers in the world's x and z.
    static void Press(const runner::Autopilot::Command& command) {
        Vector2 stick = command.move;
        if (const Camera* camera = Camera::Main()) {
            const float heading = EulerAngles(camera->Node().Rotation()).y;
            const Vector3 turned = AngleAxis(-heading, kUp) * Vector3(command.move.x, 0, command.move.y);
            stick = {turned.x, turned.z};
        }
        Input::Push(PadStickEvent{PadStick::Left, stick});
        if (command.jump != Input::IsHeld(Key::PadSouth)) Input::Push(KeyEvent{Key::PadSouth, command.jump});
    }

    void LetGo() {
        if (pilot_) Press({});
        pilot_.reset();
        player_ = nullptr;
    }

    bool isOn_ = false;
    Ref<GameObject> player_;
    std::optional<runner::Autopilot> pilot_;
};

}  // namespace

void AddAutoplayCommand(Driver& driver) {
    auto autoplay = std::make_shared<Autoplay>(driver);
    driver.AddCommand("autoplay on|off", [autoplay](Driver::Arguments arguments) {
        const std::string& state = arguments[0].text;
        if (state != "on" && state != "off") throw Error("use: autoplay on or autoplay off");
        autoplay->Switch(state == "on");
    });
}

}  // namespace zarn::drive
