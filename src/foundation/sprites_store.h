#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zarn::inline foundation {

/// The sprites that start-up hands to the resource manager, by their names in the sprite table.
class SpritesStore final : public Component {
public:
    explicit SpritesStore(std::vector<std::string> sprites = {}) : Sprites(std::move(sprites)) {}

    /// Drops the empty entries and tells the console how many there were.
    void CleanOut();

    std::vector<std::string> Sprites;
};

}  // namespace zarn::inline foundation
