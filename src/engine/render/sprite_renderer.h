#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace zarn::inline engine {

struct AtlasRegion;

/// Something flat in its object's xy plane, centred on it and read from the -z side. It is unlit and two-sided.
class FlatRenderer : public Renderer {
public:
    /// Turns to each camera, whatever its object's rotation.
    bool faceCamera = false;
    /// Shows through whatever is in front of it.
    bool alwaysOnTop = false;

    /// Its width and height in its object's units.
    virtual Vector2 Extent() const = 0;
    Bounds WorldBounds() const override;

protected:
    /// At one place, plates go behind sprites and sprites behind texts.
    enum class Stack { Text, Sprite, Plate };

    /// Draws a picture over `rect` of its plane. For `edge`, see `QuadVertex`.
    void Draw(DrawList& list, Stack stack, const Rect& rect, const AtlasRegion& picture, Color tint,
              float edge = 0) const;
};

/// A picture of the sprite table, in the world.
class SpriteRenderer : public FlatRenderer {
public:
    /// `size` is metres. An empty name shows nothing.
    explicit SpriteRenderer(std::string sprite = {}, Vector2 size = Vector2(1))
        : sprite(std::move(sprite)), size(size) {}

    Vector2 Extent() const override { return size; }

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

    Vector2 Extent() const override { return size; }

    Vector2 size;
    float cornerRadius;
    float fill = 1;  ///< The share of the width that shows, from the left.

private:
    void Submit(DrawList& list) const override;
};

}  // namespace zarn::inline engine
