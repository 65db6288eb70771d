#pragma once

namespace zarn::inline engine {

enum class AnisotropicFiltering {
    Off,
    On,        ///< As much as each texture asks for.
    ForcedOn,  ///< At least `kForcedAnisotropy` for every texture with mip maps.
};
enum class ShadowQuality { None, HardOnly };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// How much work a picture may cost. The game chooses; the renderer and the window honour it from the next frame.
struct QualitySettings {
    static constexpr float kForcedAnisotropy = 9;  ///< Samples along a slanted look.

    int masterTextureLimit = 0;  ///< Each step halves what a texture with mip maps shows of its size.
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::On;
    int antiAliasing = 0;                       ///< Samples a pixel.
    bool billboardsFaceCameraPosition = false;  ///< Or else the plane of the view, which is cheaper.
    /// The cameras' own shadows, those of `BlobShadow`s: whether there are any, the size of their map and the depth
    /// of view that they cover.
    ShadowQuality shadows = ShadowQuality::HardOnly;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 20;  ///< Metres.
    int vSyncCount = 1;         ///< 0 doesn't wait for the display.

    /// The texels across the cameras' shadow map.
    int ShadowMapSize() const;

    /// The running engine's, to read or change.
    static QualitySettings& Current();
};

}  // namespace zarn::inline engine
