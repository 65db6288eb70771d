/*
 * Answers who stands near a point by scanning the game's creature list at each call, with nothing
 * cached in between. The area queries compare squared distances, and the cone narrows down the
 * circle's result. The neighbour and chain queries both go through `GetNearestCreature`, each with
 * its own condition. Callers get plain pointers, which give them no ownership.
 */
#include "model/battle/object_locator.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"

namespace zarn::battle {

ObjectLocator& ObjectLocator::Current() {
    ObjectLocator* locator = GameRegister::Find<ObjectLocator>();
    if (!locator) throw std::logic_error("No level has registered its object locator");
    return *locator;
}

std::vector<Creature*> ObjectLocator::GetCreaturesInRadius(const DVector3& centre, float radius,
                                                           bool lookForEnemies) const {
    return lookForEnemies ? GetAiCreaturesInRadius(centre, radius) : GetHeroesInRadius(centre, radius);
}

std::vector<Creature*> ObjectLocator::GetAiCreaturesInRadius(const DVector3& centre, float radius) const {
    std::vector<Creature*> found;
    for (AiCreature* creature : game_.GetCreatures()) {
        if (!creature->active || creature->hidden) continue;
        // The monster's own radius widens the circle: with a radius of 3 and a body of 0.5, a
        // centre 3.4 away is found, but one exactly 3.5 away is not.
        const double reach = static_cast<double>(creature->radius + radius);
        if (creature->pos.SqrDistance(centre) < reach * reach) found.push_back(creature);
    }
    return found;
}

std::vector<Creature*> ObjectLocator::GetHeroesInRadius(const DVector3& centre, float radius) const {
    Hero* hero = game_.mainPlayer;
    if (!hero) return {};
    const double reach = static_cast<double>(radius);
    if (hero->pos.SqrDistance(centre) < reach * reach) return {hero};
    return {};
}

std::vector<Creature*> ObjectLocator::GetAiCreaturesInCone(const DVector3& apex, float radius,
                                                           const DVector3& direction, float angle) const {
    std::vector<Creature*> found;
    for (Creature* creature : GetAiCreaturesInRadius(apex, radius)) {
        const DVector3 bearing = creature->pos - apex;
        // Half the opening lies on each side, so an `angle` of 90 accepts bearings of less than 45
        // degrees either way. Only the centre's bearing counts here, although the circle before it
        // counts the body.
        if (std::abs(bearing.Angle2d(direction)) < static_cast<double>(angle / 2)) found.push_back(creature);
    }
    return found;
}

AiCreature* ObjectLocator::GetNearestCreature(const DVector3& pos, float maxDistance,
                                              const std::function<bool(const AiCreature&)>& condition) const {
    AiCreature* nearest = nullptr;
    const double limit = static_cast<double>(maxDistance);
    // Just beyond the limit, so that one at the limit is taken; the condition is asked only of those that are nearer.
    double nearestSqr = std::nextafter(limit * limit, std::numeric_limits<double>::infinity());
    for (AiCreature* creature : game_.GetCreatures()) {
        if (!creature->active) continue;
        const double sqr = creature->pos.SqrDistance(pos);
        // Of two at the same distance the earlier in the list wins, as a later one must be
        // strictly nearer. An empty condition accepts any.
        if (sqr < nearestSqr && (!condition || condition(*creature))) {
            nearest = creature;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

AiCreature* ObjectLocator::GetNearestNeighbor(const Creature& creature, float maxDistance) const {
    return GetNearestCreature(creature.pos, maxDistance, [&](const AiCreature& other) { return &other != &creature; });
}

std::vector<Creature*> ObjectLocator::GetChainNeighbors(AiCreature& start, int count, float distance) const {
    std::vector<Creature*> chain{&start};
    for (; count > 0; --count) {
        // Leaving out those already chained keeps the chain from jumping back. The distance is
        // measured from the last link: with a distance of 4, monsters at 0, 3 and 6 on a line all
        // join.
        const auto notChained = [&](const AiCreature& c) { return std::ranges::find(chain, &c) == chain.end(); };
        AiCreature* next = GetNearestCreature(chain.back()->pos, distance, notChained);
        if (!next) break;
        chain.push_back(next);
    }
    return chain;
}

}  // namespace zarn::battle
