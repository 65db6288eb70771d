/*
 * Keeps one set of quality settings in the engine and derives the shadow map's size.
 */
#include "engine/platform/quality_settings.h"

#include "engine/core/engine.h"

namespace zarn::inline engine {
namespace {

struct QualityState final : System {
    QualitySettings settings;
};

constexpr int kLowShadowMapSize = 256;  // Each better resolution doubles it.

}  // namespace

// Low gives 256, Medium 512, High 1024 and VeryHigh 2048, so the enum's order matters.
int QualitySettings::ShadowMapSize() const {
    return kLowShadowMapSize << static_cast<int>(shadowResolution);
}

QualitySettings& QualitySettings::Current() {
    return Engine::Get<QualityState>().settings;
}

}  // namespace zarn::inline engine
