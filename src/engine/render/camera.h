#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"

namespace zarn::inline engine {

class RenderTexture;
class Texture;

/// How a camera shows the `BlobShadow`s near it. The size of their map and the depth of view that gets them are the
/// graphics quality's (`QualitySettings`), which can also switch them off.
struct ShadowSettings {
    bool enabled = true;
    float opacity = 1;
    Color color = Color::Hex(0x9C9CCC);  ///< Multiplies the ground in full shadow.
    LayerMask casters = kAllLayers;
};

/// A shadow that another camera has drawn into a texture from the sun, for the meshes that this camera shows.
struct ProjectedShadow {
    /// The silhouettes of the casters, as a `Camera::silhouette` camera draws them. Empty for none.
    std::shared_ptr<RenderTexture> texture;
    /// From the world to the texture: x and y its coordinates, z the depth from the sun, from 0 to 1.
    Matrix4 matrix{1};
    float depthRange = 1;  ///< Metres of sunlight that the depth's 0 to 1 span.
    float opacity = 1;
    Color color = ShadowSettings().color;  ///< Multiplies the ground in full shadow.
    /// The shadow takes away the sun's light only, so that a shaded side stays as the ambient light paints it.
    bool directLightOnly = false;
};

/// Draws the world along its object's forward axis, on the screen or into a texture.
/// Screen points are pixels from the bottom left, and viewport points go from 0 to 1; z is metres ahead of the camera.
class Camera : public Component {
public:
    enum class Background {
        Sky,    ///< The environment's gradient.
        Solid,  ///< `backgroundColor`; a clear one leaves a texture see-through.
        Keep,   ///< What earlier cameras drew.
    };

    /// The enabled screen camera tagged "MainCamera", or else the first enabled one. Null when there is none.
    static Camera* Main();

    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    float nearClip = 0.3f;
    float farClip = 300;
    LayerMask cullingMask = kAllLayers;
    int depth = 0;  ///< Cameras draw from the lowest to the highest, those with a texture first.

    Background background = Background::Sky;
    Color backgroundColor = kClear;
    Environment environment;
    ShadowSettings shadows;
    ProjectedShadow projectedShadow;
    /// Draws no colours, only where the solid meshes are and their depth, for a projected shadow: red 1 where a mesh
    /// is, and the depth from 0 to 1 in green and a finer blue; 0 in all where there is none.
    bool silhouette = false;
    /// Its red channel scales what a `silhouette` camera draws, across the picture.
    std::shared_ptr<Texture> silhouetteFade;
    /// Takes the place of the projection that the fields above describe.
    std::optional<Matrix4> customProjection;
    /// Raised whenever the camera is about to be drawn, so that what it shows of other cameras can be drawn first.
    Event<> willBeDrawn;
    /// Used whether or not it is enabled. When empty, the first enabled light is.
    Ref<Light> sun;
    std::shared_ptr<RenderTexture> targetTexture;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Half the view's width and height, in metres, at a distance ahead.
    Vector2 HalfExtentAt(float distance) const;
};

}  // namespace zarn::inline engine
