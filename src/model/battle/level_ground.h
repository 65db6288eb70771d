#pragma once

#include <optional>
#include <vector>

#include "config/combat/creature_def.h"
#include "engine/core/object.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

class AiCreature;
class LaidZone;

/// Brings monsters into the running level: the level's object maker in a scene, a test's stand-in without one. Found in
/// the registry.
class MonsterMaker {
public:
    virtual ~MonsterMaker() = default;

    /// Throws when none is registered.
    static MonsterMaker& Current();

    /// A new monster of the battle, active and aimed at the hero.
    virtual AiCreature& CreateMonster(const config::CreatureDef& def, double x, double z) = 0;
};

/// Lays the level's damage zones, which then hurt by themselves: the object maker in a scene. Found in the registry.
class ZoneMaker {
public:
    virtual ~ZoneMaker() = default;

    /// Throws when none is registered.
    static ZoneMaker& Current();

    /// The zone of that name at the point's x and z; it keeps its own height. Empty when there is no such zone, and
    /// once the zone has gone back to its pool.
    virtual Ref<LaidZone> CreateZone(const std::string& name, const DVector3& at) = 0;
};

/// Where things may stand in the running level. Found in the registry.
class LevelGround {
public:
    virtual ~LevelGround() = default;

    /// Throws when none is registered.
    static LevelGround& Current();

    /// The tiles that nothing stands on.
    virtual const std::vector<DVector3>& FreeTiles() const = 0;
    /// Holds a free tile until it is given back; none when every tile is taken.
    virtual std::optional<DVector3> TakeFreeTile() = 0;
    virtual void ReleaseTile(const DVector3& tile) = 0;
    /// The tiles at least `borderOffset` tiles inside the walk area's edge.
    virtual std::vector<DVector3> TilesInside(int borderOffset) const = 0;
    /// Every tile of the walk area, row after row.
    virtual const std::vector<DVector3>& AllTiles() const = 0;
    /// Whether a point on the ground lies inside the walk area.
    virtual bool IsOnWalkSurface(const DVector3& point) const = 0;
    /// The walkable point nearest to `place` within `radius`, if there is one.
    virtual std::optional<DVector3> NearestWalkable(const DVector3& place, float radius) const = 0;

    /// One of the free tiles, left free; none when there is none.
    std::optional<DVector3> RandomFreeTile() const;
};

}  // namespace zarn::battle
