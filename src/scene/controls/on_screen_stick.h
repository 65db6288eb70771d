#pragma once

namespace zarn::inline engine {
class Joystick;
}

namespace zarn::battle {

/// Who keeps the level's on-screen stick. The menus build it with the level's other controls, so they hold it.
class IOnScreenStick {
public:
    virtual ~IOnScreenStick() = default;
    /// Null while the scene has no stick.
    virtual Joystick* SceneStick() = 0;
};

}  // namespace zarn::battle
