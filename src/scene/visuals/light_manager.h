#pragma once

#include "engine/render/light.h"

namespace zarn::battle {

/// Sets up the lights of each scene that is entered.
class LightManager : public Object {
public:
    static constexpr const char* kMainLightTag = "MainLight";
    static constexpr const char* kShadowLightTag = "ShadowMainLight";

    void InitSceneLight();
    /// Gives the main camera's `MobileShadow` the scene's shadow light, or else the menu's; with neither it is
    /// disabled.
    void InitShadowLight();
    void EnableMainLight() { SwitchMainLight(true); }
    void DisableMainLight() { SwitchMainLight(false); }
    void SetMainMenuLight(Light* light) { mainMenuLight_ = light; }

private:
    static void SwitchMainLight(bool on);

    Ref<Light> mainMenuLight_;
};

}  // namespace zarn::battle
