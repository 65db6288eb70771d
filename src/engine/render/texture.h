#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// An RGBA image with premultiplied alpha; row 0 is at v = 0. It reaches GL only when first bound, so it can be made
/// and filled without a window.
class Texture {
public:
    struct Options {
        bool smooth = true;
        bool repeat = false;
        bool mipmaps = false;
    };

    /// Fully transparent.
    Texture(int width, int height);
    Texture(int width, int height, Options options);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Replaces a rectangle with tightly packed RGBA rows. Throws when it does not fit.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    /// Paints every pixel with the colour, not premultiplied, at its centre's texture coordinates.
    void Fill(const std::function<Color(Vector2)>& colorAt);
    /// Whole rows from the bottom up to the highest that has been set, so empty until something has been. The rows
    /// above are transparent without being kept, since an atlas page is mostly empty.
    std::span<const std::uint8_t> Pixels() const { return pixels_; }

    /// Uploads what has changed and binds it to a texture unit.
    void Bind(int unit = 0);

protected:
    unsigned Id() const { return id_; }

private:
    void Create();

    int width_;
    int height_;
    Options options_;
    std::vector<std::uint8_t> pixels_;
    int firstChangedRow_ = 0;
    int endChangedRow_ = 0;
    unsigned id_ = 0;
};

/// A texture that a camera draws into, such as the hero inside a menu. The picture's bottom is at v = 0.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    ~RenderTexture() override;

    /// The GL framebuffer that has this texture as its colour and a depth buffer. Leaves the bound one unchanged.
    unsigned Framebuffer();

private:
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace zarn::inline engine
