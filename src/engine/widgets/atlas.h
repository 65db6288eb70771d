#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace zarn::inline engine {

class Texture;

/// A part of a texture. `uv.min` is the picture's lower-left corner.
struct AtlasRegion {
    Texture* texture = nullptr;
    Rect uv;
};

/// Premultiplied RGBA, bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

    uint8_t* At(int x, int y) { return &pixels[(size_t{1} * y * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t{1} * y * width + x) * 4]; }
};

/// The textures that glyphs and pictures share, so that a whole screen takes few draw calls. Filled on first use.
class Atlas final : public System {
public:
    Atlas();
    ~Atlas() override;

    /// The region stored under `key`, made now if there is none.
    static AtlasRegion Find(const std::string& key, const std::function<Bitmap()>& make);

private:
    struct Shelf {
        Texture* page;
        int y, height, usedWidth;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;
    std::unordered_map<std::string, AtlasRegion> regions_;
};

}  // namespace zarn::inline engine
