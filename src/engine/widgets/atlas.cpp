/*
 * Packs bitmaps into large square texture pages and remembers each region under its key. `Find`
 * calls `make` for a key it has not stored yet, then `Add` takes room on a shelf, a row of
 * pictures of like height, and uploads the pixels there.
 */
#include "engine/widgets/atlas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/render/texture.h"

namespace zarn::inline engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kGap = 2;  // Keeps smoothing from reading a neighbour.
constexpr int kShelfStep = 12;

}  // namespace

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

AtlasRegion Atlas::Find(const std::string& key, const std::function<Bitmap()>& make) {
    Atlas& atlas = Engine::Get<Atlas>();
    if (const auto found = atlas.regions_.find(key); found != atlas.regions_.end()) return found->second;
    const AtlasRegion region = atlas.Add(make());
    return atlas.regions_[key] = region;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    // An empty bitmap yields a region with a null texture. `Find` stores that too, so its key is
    // not made again.
    if (bitmap.pixels.empty()) return {};
    if (std::max(bitmap.width, bitmap.height) > kPageSize / 2) throw Error("The picture is too large for the atlas");
    // Heights are rounded up so that pictures of similar height share a shelf: 96 pixels plus the
    // gap make 98, which goes on a shelf of 108.
    Shelf& shelf = ShelfFor(bitmap.width + kGap, (bitmap.height + kGap + kShelfStep - 1) / kShelfStep * kShelfStep);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + bitmap.width + kGap);
    shelf.page->SetPixels(x, shelf.y, bitmap.width, bitmap.height, bitmap.pixels);
    const Vector2 corner(x, shelf.y);
    return {shelf.page,
            {corner / float{kPageSize}, (corner + Vector2(bitmap.width, bitmap.height)) / float{kPageSize}}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + width <= kPageSize) return shelf;
    }
    // New shelves open on the last page alone, but shelves on earlier pages still fill up
    // sideways.
    if (pages_.empty() || usedHeight_ + height > kPageSize) {
        pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize));
        usedHeight_ = kGap;
    }
    return shelves_.emplace_back(
        Shelf{pages_.back().get(), std::exchange(usedHeight_, usedHeight_ + height), height, kGap});
}

}  // namespace zarn::inline engine
