#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/combat/config_repository.h"
#include "model/battle/level_ground.h"
#include "model/skills/skill_factory.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {

/// Notes where zones are asked for. It has no zones to give, so they hurt nobody.
struct ZoneRecorder final : Object, battle::ZoneMaker {
    ZoneRecorder() { GameRegister::Set<battle::ZoneMaker>(*this); }

    Ref<battle::LaidZone> CreateZone(const std::string& name, const battle::DVector3& at) override {
        zones.emplace_back(name, at);
        return nullptr;
    }

    std::vector<std::pair<std::string, battle::DVector3>> zones;
};

inline config::MissileDef Bolt(float speed = 10) {
    config::MissileDef missile;
    missile.prefab = "Bolt";
    missile.speed = speed;
    return missile;
}

/// A hero at the origin against monsters made from skill definitions, as the monster maker makes them.
class SkillsFixture : public BattleFixture {
public:
    enum class Role { Main, Passive, OnDeath, Collision };

    SkillsFixture() {
        battle.freeTiles = {{4, 0, 4}, {-4, 0, 4}, {4, 0, -4}, {-4, 0, -4}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 10; ++column) battle.allTiles.emplace_back(column - 4.5, 0, row);
        }
    }

    /// A monster of the repository, so that summons can name it.
    const CreatureDef& Kind(int id, float hpLevel = 1) {
        CreatureDef def;
        def.id = id;
        def.prefab = "Kind" + std::to_string(id);
        def.baseHpLevel = hpLevel;
        def.maxSpeed = 3;
        return repository.AddCreatureDef(def);
    }

    /// A monster 3 units in front of the hero with one skill, started as its owner would.
    battle::AiCreature& MonsterWith(const SkillDef& skill, Role role, double z = 3) {
        battle::AiCreature& monster = battle.AddMonster(MonsterDef(), 0, z);
        battle::Skills made{battle::MakeSkillInstance(skill, monster)};
        EXPECT_TRUE(made.front()) << skill.ToString();
        switch (role) {
            case Role::Main:
                monster.SetSkills(made);
                monster.SelectSkill(0);
                break;
            case Role::Passive:
                monster.SetPassiveSkills(made);
                monster.StartPassiveSkills();
                break;
            case Role::OnDeath: monster.SetSkillsOnDeath(made); break;
            case Role::Collision: monster.SetCollisionSkills(made); break;
        }
        return monster;
    }

    int HeroLoss() const { return hero->hp.maxValue - hero->hp.value; }

    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
    ZoneRecorder zoneRecorder;
    battle::Hero* hero = &AddHero();
};

}  // namespace zarn::test
