#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "model/skills/creature_skill.h"

namespace zarn::battle {

class AiCreature;
class DraskelGame;
class IDamageZone;
class MissileBehaviour;

/// Takes a stage's missiles and damage zones from the scene's pools.
class MissileMaker {
public:
    static constexpr int DefaultMissilePoolCapacity = 16;

    MissileMaker(DraskelGame& game, GameObject& root) : game_(game), root_(root) {}

    /// The missile waits at the spawner until `MissileBehaviour::Launch`.
    MissileBehaviour& CreateMissile(const MissileDef& def, Agent& owner, Agent& spawner, int baseDamage,
                                    bool ownerIsHero, CreatureSkill* ownerSkill);
    IDamageZone& CreateZone(const std::string& zoneName);

    static Vector3 GetSpawnPos(const MissileDef& def, const AiCreature* owner, const Agent& spawner);

private:
    /// Throws when there is no such template.
    GameObject& GetObjectFromPool(const std::string& name) const;

    DraskelGame& game_;
    Ref<GameObject> root_;
};

}  // namespace zarn::battle
