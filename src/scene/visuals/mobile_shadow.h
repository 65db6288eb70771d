#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace zarn::battle {

/// Real shadows for the camera on its object: a camera of its own looks along `SunLight` at the part of the view
/// within `ShadowDistance`, draws the casters' silhouettes into a texture, softens and fades them, and the camera's
/// meshes darken where the texture says that a caster stands between them and the sun. Without a sun, or while
/// disabled, there are none. Settings take effect in the frame they are changed in.
class MobileShadow final : public Component {
public:
    enum class Dimension { x256 = 256, x512 = 512, x1024 = 1024, x2048 = 2048 };

    /// Takes the sun over, so that it lights the world through this camera only, and makes the shadow's camera and
    /// texture unless it has them.
    void Init();
    /// The blurs that soften the drawn silhouettes, in order, the last one fading the shadow's edges; none for a hard
    /// shadow, whose silhouettes are faded as they are drawn. Each pass costs software GL a wait for what came before.
    std::vector<ImagePass> Passes() const;

    /// Where the shadow's camera stands and what it covers this frame, with the texture's texels snapped to whole ones.
    struct Focus {
        Vector3 center;
        float radius = 0;
    };
    Focus FocusOn(const Camera& view) const;

    Ref<Light> SunLight;
    /// The shadow takes away the sun's light only, and leaves what the ambient light paints.
    bool DirectLightOnly = false;
    Dimension TextureSize = Dimension::x512;
    LayerMask CastShadowLayers = kAllLayers;
    std::shared_ptr<Texture> ShadowFadeTexture;  ///< Its red channel fades the shadow out towards its edges.
    float ShadowDistance = 25;                   ///< Metres ahead of the view where the shadowed slice ends.
    float NearPlaneOffset = 0.9f;                ///< Of `ShadowDistance`, where the slice begins.
    float ShadowOpacity = 1;
    bool SoftShadow = false;
    float BlurSize = 1;  ///< Texels between the blur's taps.
    bool TintShadow = false;
    Color ShadowColor = kWhite;
    float Tolerance = 1e-5f;  ///< Squared metres that the shadow's camera may drift before it is moved.

    /// Null until the first `Init` with a sun.
    const Camera* ShadowCamera() const { return shadowCamera_.Get(); }
    const std::shared_ptr<RenderTexture>& ShadowTexture() const { return shadowTexture_; }
    /// From the world to the shadow texture, as the camera's meshes read it.
    const Matrix4& ShadowMatrix() const { return shadowMatrix_; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void BeforeDraw() override;

    void CreateShadowCamera();
    void AllocateTextures();
    void PlaceShadowCamera(const Focus& focus);
    /// Just before the view is drawn.
    void DrawShadow();
    void ShowShadow(float depthRange);

    Ref<GameObject> shadowCameraObject_;
    Ref<Camera> shadowCamera_;
    std::shared_ptr<RenderTexture> shadowTexture_;
    std::shared_ptr<RenderTexture> drawn_;    ///< What the shadow's camera draws.
    std::shared_ptr<RenderTexture> scratch_;  ///< Between the blur's two passes.
    Matrix4 shadowMatrix_{1};
    Connection viewDrawn_;
};

/// Puts the shadow beside it back to the usual texture size when the scene starts.
class ShadowTextureSizeSettings final : public Component {
private:
    void OnStarted() override;
};

}  // namespace zarn::battle
