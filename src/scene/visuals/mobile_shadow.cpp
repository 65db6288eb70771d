#include "scene/visuals/mobile_shadow.h"

#include <algorithm>

#include "engine/platform/quality_settings.h"

namespace zarn::battle {

void MobileShadow::Init() {
    Camera& camera = Node().Get<Camera>();
    // The quality level may turn shadows off and draw them less far than the scene asks.
    const QualitySettings& quality = QualitySettings::Current();
    camera.shadows = {.enabled = SunLight && IsEnabled() && quality.shadows != ShadowQuality::None,
                      .textureSize = static_cast<int>(TextureSize),
                      .distance = std::min(ShadowDistance, quality.shadowDistance),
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
