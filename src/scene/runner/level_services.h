#pragma once

#include <vector>

#include "model/battle/level_ground.h"
#include "scene/agents/game_object_maker.h"

namespace zarn::battle {

class LocalLevelRunner;

/// What the skills of a running level ask of its scene: new monsters, damage zones and the tiles of its ground. The
/// level runner registers one for each level.
class SceneLevelServices final : public Object, public MonsterMaker, public ZoneMaker, public LevelGround {
public:
    SceneLevelServices(GameObjectMaker& maker, const LocalLevelRunner& runner);

    /// Registers it as the level's monster maker, zone maker and ground.
    void Register();

    AiCreature& CreateMonster(const config::CreatureDef& def, double x, double z) override;

    Ref<LaidZone> CreateZone(const std::string& name, const DVector3& at) override;

    const std::vector<DVector3>& FreeTiles() const override { return freeTiles_; }
    std::optional<DVector3> TakeFreeTile() override;
    void ReleaseTile(const DVector3& tile) override;
    std::vector<DVector3> TilesInside(int borderOffset) const override;
    const std::vector<DVector3>& AllTiles() const override { return allTiles_; }
    bool IsOnWalkSurface(const DVector3& point) const override;
    std::optional<DVector3> NearestWalkable(const DVector3& place, float radius) const override;

private:
    Ref<GameObjectMaker> maker_;
    const LocalLevelRunner& runner_;
    std::vector<DVector3> freeTiles_;
    std::vector<DVector3> allTiles_;
    std::vector<DVector3> taken_;
};

}  // namespace zarn::battle
