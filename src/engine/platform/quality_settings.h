#pragma once

namespace zarn::inline engine {

enum class AnisotropicFiltering { Off, On, ForcedOn };
enum class ShadowQuality { None, HardOnly };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// How much work a picture may cost. The game chooses; the renderer and the window honour what applies to them.
struct QualitySettings {
    int pixelLightCount = 1;
    int masterTextureLimit = 0;  ///< Each step halves a texture's size.
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::On;
    int antiAliasing = 0;  ///< Samples a pixel.
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    ShadowQuality shadows = ShadowQuality::HardOnly;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 20;  ///< Metres from the camera.
    int skinWeights = 2;        ///< Bones a vertex.
    int vSyncCount = 1;         ///< 0 doesn't wait for the display.
    float lodBias = 0.7f;
    int particleRaycastBudget = 64;

    /// The running engine's, to read or change.
    static QualitySettings& Current();
};

}  // namespace zarn::inline engine
