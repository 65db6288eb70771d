#pragma once

#include "engine/render/particle_system.h"

namespace zarn::inline engine {

class Texture;

/// The white pictures of all particle looks in one texture, so that every effect can be drawn in one call.
class EffectAtlas {
public:
    static Texture& GetTexture();
    static Rect Uv(ParticleLook look);
};

}  // namespace zarn::inline engine
