#pragma once

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "model/profile/user_profile.h"
#include "tests/model/battle/plain_battle.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {

/// A battle without a scene, with a profile whose run counts the kills and the damage.
class BattleFixture : public FoundationFixture {
public:
    using CreatureDef = config::CreatureDef;
    using SkillDef = config::SkillDef;

    /// A definition that lives as long as the test.
    CreatureDef& MonsterDef(float hpLevel = 1, bool boss = false) {
        auto& def = *creatureDefs_.emplace_back(std::make_unique<CreatureDef>());
        def.id = static_cast<int>(creatureDefs_.size());
        def.prefab = "Orc";
        def.baseHpLevel = hpLevel;
        def.maxSpeed = 3;
        def.isBoss = boss;
        return def;
    }

    SkillDef& Skill(config::SkillClass type, float totalTime = 1, std::vector<float> stamps = {0.5f}) {
        auto& def = *skillDefs_.emplace_back(std::make_shared<SkillDef>());
        def.id = 1000 + static_cast<int>(skillDefs_.size());
        def.skillType = type;
        def.totalTime = totalTime;
        def.attackTimeStamps = std::move(stamps);
        return def;
    }

    battle::Hero& AddHero(model::HeroParams params = NeutralHero()) { return battle.AddHero(params); }
    battle::AiCreature& AddMonster(double x = 0, double z = 3, float hpLevel = 1) {
        return battle.AddMonster(MonsterDef(hpLevel), x, z);
    }
    battle::PlainCreatureBody& Body(const battle::Creature& creature) const { return *battle.BodyOf(creature); }

    /// No random chances and no bonuses, so that hits come out as dealt.
    static model::HeroParams NeutralHero() {
        model::HeroParams params;
        params.critChance = 0;
        return params;
    }

    model::SceneData& Run() { return profile.sceneData; }

    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    battle::PlainBattle battle;

private:
    std::vector<std::unique_ptr<CreatureDef>> creatureDefs_;
    config::SkillDefs skillDefs_;
};

}  // namespace zarn::test
