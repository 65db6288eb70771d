#pragma once

#include "engine/physics/collider.h"
#include "model/battle/hero.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {

/// The player's hero when `other` is its own volume, else null. Weapons and pets have objects of their own.
inline Hero* HeroOf(const Collider& other) {
    const GameContext& context = GameContext::Current();
    if (!context.playerObject || &other.Node() != context.playerObject.Get()) return nullptr;
    return context.playerHero.get();
}

}  // namespace zarn::battle
