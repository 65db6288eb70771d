#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/widgets/art.h"
#include "engine/widgets/atlas.h"

namespace zarn::inline engine {

struct SpriteLayer {
    Art art;
    Color color = kWhite;
    Vector2 scale{1};    ///< Negative mirrors.
    Vector2 offset{0};   ///< As a share of the sprite's size.
    float rotation = 0;  ///< Degrees, anticlockwise.
    bool grey = false;   ///< Before `color`, so the two together recolour an emoji.
};

/// A picture made of layers, bottom one first.
struct Sprite {
    std::vector<SpriteLayer> layers;
    Vector2 nativeSize{128};
};

/// The sprite table: every file under assets/sprites. docs/widgets.md describes the entries.
class Sprites final : public System {
public:
    Sprites();

    static bool Exists(std::string_view name);
    /// A missing sprite is a console error, once, and gives a placeholder.
    static const Sprite& Get(std::string_view name);
    static std::vector<std::string> Names();
    /// Adds the entries of one table file. Faulty ones are left out and become problems.
    static void Load(std::string_view json, std::string_view fileName);
    /// What is wrong with the table, such as a name defined twice or an emoji that the font lacks.
    static std::vector<std::string> Problems();

    /// The sprite as one square picture, for drawing in the world. It needs no window.
    static AtlasRegion Picture(std::string_view name, int pixels = 128);

private:
    void Read(std::string_view json, std::string_view fileName);

    std::map<std::string, Sprite, std::less<>> sprites_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::vector<std::string> problems_;
};

}  // namespace zarn::inline engine
