#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace zarn::inline engine {

/// Something flat in its object's xy plane, centred on it and read from the -z side. It is unlit and two-sided.
class FlatRenderer : public Renderer {
public:
    /// Turns to each camera, whatever its object's rotation.
    bool faceCamera = false;
    /// Shows through whatever is in front of it.
    bool alwaysOnTop = false;
};

/// A picture of the sprite table, in the world.
class SpriteRenderer : public FlatRenderer {
public:
    /// `size` is metres. An empty name shows nothing.
    explicit SpriteRenderer(std::string sprite = {}, Vector2 size = Vector2(1))
        : sprite(std::move(sprite)), size(size) {}

    Bounds WorldBounds() const override;

    std::string sprite;
    Vector2 size;

private:
    void Submit(DrawList& list) const override;
};

/// A plain pill or rectangle in the renderer's colour: a name plate's back, a health bar.
class PlateRenderer : public FlatRenderer {
public:
    explicit PlateRenderer(Vector2 size = Vector2(1), float cornerRadius = 0)
        : size(size), cornerRadius(cornerRadius) {}

    Bounds WorldBounds() const override;

    Vector2 size;
    float cornerRadius;
    float fill = 1;  ///< The share of the width that shows, from the left.

private:
    void Submit(DrawList& list) const override;
};

}  // namespace zarn::inline engine
