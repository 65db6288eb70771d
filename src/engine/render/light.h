#pragma once

#include "engine/core/color.h"
#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// The sun. It shines along its object's forward axis. A scene without one is lit by a warm light from the upper left.
class Light : public Component {
public:
    static constexpr Color kDaylight = Color::Hex(0xFFE4B4);

    Color color = kDaylight;
    float intensity = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The air around what a camera sees.
struct Environment {
    Color zenith = Color::Hex(0x3D9BFF);
    Color horizon = Color::Hex(0xCDEFFF);  ///< Also the colour of the fog.
    Color nadir = Color::Hex(0x8FD4FF);
    Color ambientAbove = Color::Hex(0xB0B6CC);  ///< The light on faces that look up, before the sun is added.
    Color ambientBelow = Color::Hex(0xA298BC);
    float fogStart = 45;  ///< Metres from the camera.
    float fogEnd = 160;   ///< Where things have vanished. No fog when it is not beyond the start.
};

}  // namespace zarn::inline engine
