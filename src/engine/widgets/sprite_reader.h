#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/widgets/sprites.h"

namespace zarn::inline engine {

/// One entry of the sprite table. Throws for a faulty one, and for a key that means nothing.
Sprite ReadSprite(const nlohmann::json& entry);

}  // namespace zarn::inline engine
