#include "scene/visuals/mobile_shadow.h"

namespace zarn::battle {

void MobileShadow::Init() {
    Camera& camera = Node().Get<Camera>();
    camera.shadows = {.enabled = SunLight && IsEnabled(),
                      .textureSize = static_cast<int>(TextureSize),
                      .distance = ShadowDistance,
                      .opacity = ShadowOpacity,
                      .color = TintShadow ? ShadowColor : ShadowSettings().color,
                      .casters = CastShadowLayers};
    if (!SunLight) return;
    camera.sun = SunLight;
    SunLight->SetEnabled(false);
}

void MobileShadow::OnDisabled() {
    if (auto* camera = Node().Find<Camera>()) camera->shadows.enabled = false;
}

void ShadowTextureSizeSettings::OnStarted() {
    if (auto* shadow = Node().Find<MobileShadow>()) shadow->TextureSize = MobileShadow::Dimension::x512;
}

}  // namespace zarn::battle
