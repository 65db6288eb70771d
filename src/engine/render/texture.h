#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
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
        float anisotropy = 1;  ///< Samples along a slanted look that it asks for, where the quality lets it.
    };

    /// How the graphics quality lets a texture be read.
    struct Sampling {
        int baseLevel = 0;  ///< The finest mip map shown.
        float anisotropy = 1;

        bool operator==(const Sampling&) const = default;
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

    /// Uploads what has changed, follows the graphics quality and binds it to a texture unit.
    void Bind(int unit = 0);
    /// What the graphics quality asks of this texture now: with mip maps it may show a coarser level and take more
    /// samples; without, it is read as it is.
    Sampling WantedSampling() const;

protected:
    unsigned Id() const { return id_; }
    /// A render texture that asks for fine texels has half floats where the GL can draw into them.
    bool fineTexels_ = false;

private:
    void Create();
    /// Of the bound texture.
    void UploadChanges();
    void FollowQuality();

    int width_;
    int height_;
    Options options_;
    std::vector<std::uint8_t> pixels_;
    int firstChangedRow_ = 0;
    int endChangedRow_ = 0;
    unsigned id_ = 0;
    Sampling sampling_;
};

/// A texture that a camera draws into, such as the hero inside a menu. The picture's bottom is at v = 0.
class RenderTexture : public Texture {
public:
    enum class Texels {
        Bytes,  ///< 8 bits a channel.
        /// Half floats where the GL can draw them, else bytes: values scaled by a small weight, as blurring and
        /// filtering make them, keep their precision.
        Fine,
    };

    RenderTexture(int width, int height, Texels texels = Texels::Bytes);
    ~RenderTexture() override;

    /// The GL framebuffer that has this texture as its colour and a depth buffer. Leaves the bound one unchanged.
    unsigned Framebuffer();

    /// Whether a GL that names these extensions, separated by spaces, can draw into half floats.
    static bool DrawsHalfFloats(std::string_view extensions);

private:
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace zarn::inline engine
