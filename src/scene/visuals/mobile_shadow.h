#pragma once

#include "engine/render/camera.h"

namespace zarn::battle {

/// Gives the camera on its object shadows from `SunLight`. Without a sun, while disabled, or at a quality level without
/// shadows, there are none. Settings take effect in the frame they are changed in.
class MobileShadow final : public Component {
public:
    enum class Dimension { x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048 };

    /// Takes the sun over: from now on it lights the world through this camera only.
    void Init();

    Ref<Light> SunLight;
    Dimension TextureSize = Dimension::x512;
    LayerMask CastShadowLayers = kAllLayers;
    float ShadowDistance = 25;  ///< Metres of view that get shadows, at most the quality level's.
    float ShadowOpacity = 1;
    bool TintShadow = false;
    Color ShadowColor = kWhite;

private:
    void OnEnabled() override { Init(); }
    void OnDisabled() override;
    void BeforeDraw() override { Init(); }
};

/// Puts the shadow beside it back to the usual texture size when the scene starts.
class ShadowTextureSizeSettings final : public Component {
private:
    void OnStarted() override;
};

}  // namespace zarn::battle
