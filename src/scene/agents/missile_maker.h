#pragma once

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "model/battle/missile_launcher.h"
#include "model/skills/creature_skill.h"

namespace zarn::battle {

class AiCreature;
class DraskelGame;
class ZoneBehaviour;
class MissileBehaviour;

/// Takes a stage's missiles and damage zones from the scene's pools, and flies the skills' missiles in the scene.
class MissileMaker final : public Object, public MissileLauncher {
public:
    static constexpr int DefaultMissilePoolCapacity = 16;

    MissileMaker(DraskelGame& game, GameObject& root) : game_(game), root_(root) {}

    /// The missile waits at the spawner until `MissileBehaviour::Launch`.
    MissileBehaviour& CreateMissile(const MissileDef& def, Agent& owner, Agent& spawner, int baseDamage,
                                    bool ownerIsHero, CreatureSkill* ownerSkill);
    /// Throws when the scene has no such zone.
    ZoneBehaviour& CreateZone(const std::string& zoneName);

    Missile& CreateMissile(const MissileDef& def, Agent& owner, const DVector3& position, int baseDamage,
                           bool ownerIsHero, CreatureSkill* ownerSkill) override;
    void Launch(Missile& missile) override;
    void MoveTo(Missile& missile, const DVector3& position) override;

    /// Where a shot leaves the spawner: its muzzle, at the height that its flight keeps.
    static Vector3 GetSpawnPos(const MissileDef& def, const AiCreature* owner, const Agent& spawner);

private:
    /// Makes the pool when the scene lacks it. Throws when there is no such template.
    GameObject& GetObjectFromPool(const std::string& name) const;
    /// Null once the missile has ended.
    MissileBehaviour* BehaviourOf(const Missile& missile) const;

    DraskelGame& game_;
    Ref<GameObject> root_;
    /// By missile id, for as long as each flies: skills place some of their missiles after launching them.
    std::map<int, Ref<MissileBehaviour>> flights_;
};

}  // namespace zarn::battle
