#pragma once

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "foundation/game_settings.h"

namespace zarn::ui {

/// Enlarges its object, once, on a screen wider than the one the interface was designed for.
class ScaleByResolution final : public Component {
private:
    void OnStarted() override {
        constexpr float kDesignRatio =
            static_cast<float>(GameSettings::GUI_SCREEN_HEIGHT) / GameSettings::GUI_SCREEN_WIDTH;
        const float screenRatio = Screen::Size().y / Screen::Size().x;
        if (screenRatio < kDesignRatio)
            Node().SetLocalScale(Node().LocalScale() * Vector3(Vector2(kDesignRatio / screenRatio), 1));
    }
};

}  // namespace zarn::ui
