/*
 * Finds the current level's makers and ground in `GameRegister` and picks random free tiles. Each
 * `Current` throws when nothing is registered, so callers need no null check but may only ask
 * while a level has its objects registered.
 */
#include "model/battle/level_ground.h"

#include <stdexcept>

#include "engine/core/random_source.h"
#include "foundation/game_register.h"

namespace zarn::battle {

MonsterMaker& MonsterMaker::Current() {
    MonsterMaker* maker = GameRegister::Find<MonsterMaker>();
    if (!maker) throw std::logic_error("No level has registered its monster maker");
    return *maker;
}

ZoneMaker& ZoneMaker::Current() {
    ZoneMaker* maker = GameRegister::Find<ZoneMaker>();
    if (!maker) throw std::logic_error("No level has registered its zone maker");
    return *maker;
}

LevelGround& LevelGround::Current() {
    LevelGround* ground = GameRegister::Find<LevelGround>();
    if (!ground) throw std::logic_error("No level has registered its ground");
    return *ground;
}

std::optional<DVector3> LevelGround::RandomFreeTile() const {
    const auto& tiles = FreeTiles();
    // With no tiles there is no valid index to draw, so callers must be ready for an empty result.
    if (tiles.empty()) return std::nullopt;
    return tiles[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(tiles.size())))];
}

}  // namespace zarn::battle
