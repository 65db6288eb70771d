#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

class AiCreature;
class Creature;
class DraskelGame;

/// Finds a battle's living creatures by where they stand. Each level registers its own, for the damage patterns.
class ObjectLocator final : public Object {
public:
    explicit ObjectLocator(const DraskelGame& game) : game_(game) {}

    /// The running level's. Throws when none is registered.
    static ObjectLocator& Current();
    const DraskelGame& Game() const { return game_; }

    std::vector<Creature*> GetCreaturesInRadius(const DVector3& centre, float radius, bool lookForEnemies) const;
    /// Those whose body reaches into the circle, hidden ones excepted.
    std::vector<Creature*> GetAiCreaturesInRadius(const DVector3& centre, float radius) const;
    /// Only the hero's centre counts.
    std::vector<Creature*> GetHeroesInRadius(const DVector3& centre, float radius) const;
    /// `angle` is the full opening, in degrees.
    std::vector<Creature*> GetAiCreaturesInCone(const DVector3& apex, float radius, const DVector3& direction,
                                                float angle) const;

    // These find hidden monsters too.
    AiCreature* GetNearestCreature(const DVector3& pos, float maxDistance,
                                   const std::function<bool(const AiCreature&)>& condition) const;
    AiCreature* GetNearestNeighbor(const Creature& creature, float maxDistance) const;
    /// `start`, then up to `count` others, each the nearest to the one before.
    std::vector<Creature*> GetChainNeighbors(AiCreature& start, int count, float distance) const;

private:
    const DraskelGame& game_;
};

}  // namespace zarn::battle
