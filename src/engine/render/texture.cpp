/*
 * Keeps an image's pixels in memory and brings them to GL when the texture is bound. Setting
 * pixels changes just the memory copy and widens a single range of changed rows. Bind creates the
 * GL texture if there is none, uploads that range and then applies the mip level and anisotropy
 * that the quality settings ask for. That order matters, because an upload with mip maps sets the
 * base level back to 0. A render texture builds on this and adds a framebuffer with a depth
 * buffer, made when first requested.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/platform/quality_settings.h"
#include "engine/render/color_bytes.h"

namespace zarn::inline engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kBlankBandBytes = 256 * 1024;
// From the anisotropic filtering extension, which the GLES 3 headers leave out.
constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxAnisotropyLimit = 0x84FF;

std::string_view Extensions() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions ? std::string_view(extensions) : std::string_view();
}

// Finds any part of the list, so a name can be given without its prefix, as AnisotropyLimit does.
bool HasExtension(std::string_view name) {
    return Extensions().find(name) != std::string_view::npos;
}

/// A whole name of the list, so that one extension's name inside another's does not count.
bool Names(std::string_view extensions, std::string_view name) {
    for (size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' ')) return true;
    }
    return false;
}

// What this GL can do; 0 without the extension.
float AnisotropyLimit() {
    // Asked once and then remembered, so the first call needs a current GL context.
    static const float limit = [] {
        if (!HasExtension("texture_filter_anisotropic")) return 0.f;
        GLfloat most = 0;
        glGetFloatv(kMaxAnisotropyLimit, &most);
        return most;
    }();
    return limit;
}

int MipLevels(int width, int height) {
    // The longer side decides: 256 by 64 gives 9 levels, from 256 down to 1.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, Options{}) {}

Texture::Texture(int width, int height, Options options) : width_(width), height_(height), options_(options) {
    if (width <= 0 || height <= 0) throw Error(fmt::format("A texture cannot be {}x{}", width, height));
}

Texture::~Texture() {
    // A texture that was never bound has id 0 and needs no GL call here.
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= width_ && y + height <= height_;
    const std::size_t rowBytes = width * kBytesPerPixel;
    // A negative size already fails `inside`, so its wrapped `rowBytes` is not compared.
    if (!inside || rgba.size() != rowBytes * height) throw Error("The pixels do not fit the texture");
    // Grows just far enough for the highest row set and does not shrink. New bytes are zero, so
    // rows skipped on the way are transparent.
    pixels_.resize(std::max(pixels_.size(), kBytesPerPixel * width_ * (y + height)));
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(rgba.subspan(row * rowBytes, rowBytes),
                          pixels_.data() + ((y + row) * width_ + x) * kBytesPerPixel);
    }
    // When nothing is waiting, the old first row must not count, or the range would start at 0.
    // Rows 4 to 6 followed by rows 10 to 12 give one range from 4 to 12, which uploads the rows
    // between them too.
    firstChangedRow_ = firstChangedRow_ < endChangedRow_ ? std::min(firstChangedRow_, y) : y;
    endChangedRow_ = std::max(endChangedRow_, y + height);
}

void Texture::Fill(const std::function<Color(Vector2)>& colorAt) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Half a pixel is added to reach the centre: in a texture 4 wide, the first two
            // columns are at 0.125 and 0.375.
            const auto pixel = ToBytes(Premultiplied(colorAt((Vector2(x, y) + 0.5f) / Vector2(width_, height_))));
            rgba.insert(rgba.end(), pixel.begin(), pixel.end());
        }
    }
    SetPixels(0, 0, width_, height_, rgba);
}

Texture::Sampling Texture::WantedSampling() const {
    // This equals the initial `sampling_`, so FollowQuality leaves a texture without mip maps
    // alone.
    if (!options_.mipmaps) return {};
    const QualitySettings& quality = QualitySettings::Current();
    const float anisotropy = quality.anisotropicFiltering == AnisotropicFiltering::Off ? 1
                             : quality.anisotropicFiltering == AnisotropicFiltering::On
                                 ? options_.anisotropy
                                 : std::max(options_.anisotropy, QualitySettings::kForcedAnisotropy);
    // The clamp keeps to levels that exist: a 4 by 4 texture has 3, so a limit of 5 gives level 2.
    return {.baseLevel = std::clamp(quality.masterTextureLimit, 0, MipLevels(width_, height_) - 1),
            .anisotropy = anisotropy};
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!id_) Create();
    glBindTexture(GL_TEXTURE_2D, id_);
    UploadChanges();
    FollowQuality();
}

void Texture::UploadChanges() {
    // Also the way out for a render texture whose pixels were never set, so what was drawn into it
    // is not overwritten.
    if (firstChangedRow_ >= endChangedRow_) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow_, width_, endChangedRow_ - firstChangedRow_, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels_.data() + kBytesPerPixel * firstChangedRow_ * width_);
    firstChangedRow_ = endChangedRow_ = 0;
    if (!options_.mipmaps) return;
    // The mip maps grow from the level shown, which has to be the full picture for that.
    if (sampling_.baseLevel != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Recording the reset lets FollowQuality, which Bind calls next, notice the difference and
    // restore the coarser level.
    sampling_.baseLevel = 0;
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::FollowQuality() {
    const Sampling wanted = WantedSampling();
    if (wanted == sampling_) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, wanted.baseLevel);
    if (AnisotropyLimit() > 0)
        glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, std::clamp(wanted.anisotropy, 1.f, AnisotropyLimit()));
    sampling_ = wanted;
}

void Texture::Create() {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    static const bool drawsHalfFloats = RenderTexture::DrawsHalfFloats(Extensions());
    if (fineTexels_ && drawsHalfFloats) {
        // Drawn into before it is read, so it needs no clearing.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width_, height_, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Cleared in bands, so that a large texture never needs a blank copy of all its bytes at once.
    const int bandRows = std::clamp(static_cast<int>(kBlankBandBytes / (kBytesPerPixel * width_)), 1, height_);
    // A row of 1024 pixels takes 4096 bytes, so a band holds 64 rows. Rows too wide for the limit
    // still go one at a time.
    const std::vector<std::uint8_t> blank(kBytesPerPixel * width_ * bandRows);
    for (int row = 0; row < height_; row += bandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width_, std::min(bandRows, height_ - row), GL_RGBA, GL_UNSIGNED_BYTE,
                        blank.data());
    }
    const GLint filter = options_.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // GL's default filter expects mip maps, and a texture without them would count as incomplete,
    // so this has to be set in either case.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTexture::RenderTexture(int width, int height, Texels texels) : Texture(width, height) {
    // Setting this after the base constructor is early enough, since Create reads it at the first
    // bind.
    fineTexels_ = texels == Texels::Fine;
}

bool RenderTexture::DrawsHalfFloats(std::string_view extensions) {
    // Colour buffers of any float size include those of half floats.
    return Names(extensions, "GL_EXT_color_buffer_half_float") || Names(extensions, "GL_EXT_color_buffer_float");
}

RenderTexture::~RenderTexture() {
    // The depth buffer is made together with the framebuffer, so one test covers both.
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
}

unsigned RenderTexture::Framebuffer() {
    if (framebuffer_) return framebuffer_;
    // Makes sure that the GL texture exists, so that Id() is valid when attached below. It stays
    // bound to unit 0 afterwards.
    Bind();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return framebuffer_;
}

}  // namespace zarn::inline engine
