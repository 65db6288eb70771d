/*
 * Checks how skill and creature records in JSON become definitions, how a record builds on an
 * earlier one, and which faulty records are refused with which words. Reading and storing are two
 * steps: the readers look references up in the repository and return a definition, and the add
 * calls store it. A record can therefore refer only to what was added before it. The fixture gives
 * each test a fresh repository with one weapon and one creature, and error texts are gathered from
 * thrown exceptions.
 */
#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "config/combat/json_def_readers.h"
#include "config/json_config_loader.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A repository holding a bow and a slime with two skills, as the shipped folders would leave it.
class CombatDefsTest : public FoundationFixture {
protected:
    // The weapon has to come first, because the slime's refId 8100 is looked up while its record
    // is read.
    CombatDefsTest() {
        AddWeapon(R"({"id": 8100, "name": "Bow", "skillType": "MissileWeaponSkill", "damage": 90,
                      "customParams": {"arrows": 1}, "missile": {"prefab": "Arrow", "speed": 12}})");
        AddCreature(R"({"id": 1, "prefab": "Slime", "ai": "Chaser", "tags": ["fly"],
                        "skills": [{"refId": 8100}, {"skillType": "MeleeWeaponSkill", "damage": 40}]})");
    }

    const SkillDef& AddWeapon(std::string_view json) {
        return repository.AddSkillDef(
            JsonSkillHelper::MakeSkillDef(JsonConfigLoader::LoadRecFromString(json), repository));
    }
    // Reads the record and hands back a definition by value; AddCreature also stores it, which
    // later ref or refId lookups need.
    CreatureDef Creature(std::string_view json) {
        return JsonCreatureHelper::MakeCreatureDef(JsonConfigLoader::LoadRecFromString(json), repository);
    }
    const CreatureDef& AddCreature(std::string_view json) { return repository.AddCreatureDef(Creature(json)); }

    // Yields "no error" when nothing is thrown, so a missing exception fails the substring check
    // and shows up in its output.
    static std::string ErrorOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    ConfigRepository repository;
};

TEST_F(CombatDefsTest, ACopyKeepsItsSourcesClassAndGetsItsOwnName) {
    const SkillDef copy = JsonSkillHelper::MakeSkillDef(
        JsonConfigLoader::LoadRecFromString(R"({"refId": 8100, "id": 8110, "skillType": "MeleeWeaponSkill",
                                                "customParams": {"spread": 2}})"),
        repository);
    // The record asks for MeleeWeaponSkill, but with a refId the class comes from the source. The
    // name is not inherited, while damage is, and customParams are merged key by key: arrows 1
    // from the bow, spread 2 from the record.
    EXPECT_EQ(copy.skillType, SkillClass::MissileWeaponSkill);
    EXPECT_EQ(copy.name, "");
    EXPECT_EQ(copy.damage, 90);
    EXPECT_EQ(Cfg::GetInt(copy.customParams, "arrows"), 1);
    EXPECT_EQ(Cfg::GetInt(copy.customParams, "spread"), 2);
    EXPECT_FALSE(Cfg::GetRec(repository.FindSkillDef(8100)->customParams, "spread"));
    // Reading accepts the nameless copy; storing it is what fails, and the text shows that the
    // record's own id 8110 is in use.
    EXPECT_THAT(ErrorOf([&] { repository.AddSkillDef(copy); }),
                HasSubstr("Skill (weapon) name is missing in json record 8110!"));
}

TEST_F(CombatDefsTest, AMonsterAddsSkillsAfterThoseItInherits) {
    const CreatureDef& slime = *repository.FindCreatureDef(1);
    ASSERT_EQ(slime.skillDefs.size(), 2u);
    // Even a skill taken by refId is renamed after its creature, prefab plus position, so the
    // bow's copy is Slime_Skill0 with the bow's damage 90.
    EXPECT_EQ(slime.skillDefs[0]->name, "Slime_Skill0");
    EXPECT_EQ(slime.skillDefs[0]->damage, 90);

    // Inherited skills keep positions 0 and 1, so the new one lands at 2 and is named for it.
    // Entries in overrideRefSkills match inherited skills by position: the single entry changes
    // skill 0 alone.
    const CreatureDef big = Creature(R"({"ref": "Slime", "id": 2, "prefab": "BigSlime",
                                         "skills": [{"skillType": "HealSkill"}],
                                         "overrideRefSkills": [{"damage": 200}], "tags": []})");
    ASSERT_EQ(big.skillDefs.size(), 3u);
    EXPECT_EQ(big.skillDefs[2]->name, "BigSlime_Skill2");
    EXPECT_EQ(big.skillDefs[0]->damage, 200);
    EXPECT_EQ(big.skillDefs[0]->id, slime.skillDefs[0]->id);
    // An overridden skill becomes a separate object that keeps its id, while the untouched one is
    // shared with the slime. Changing a shared skill in place through one creature would therefore
    // show in the other.
    EXPECT_NE(big.skillDefs[0], slime.skillDefs[0]);
    EXPECT_EQ(big.skillDefs[1], slime.skillDefs[1]);
    EXPECT_EQ(slime.skillDefs[0]->damage, 90);
    // An empty list replaces the inherited fly tag; an absent key, as with ai, keeps the source's
    // value.
    EXPECT_EQ(big.tags, CreatureTag{});
    EXPECT_EQ(big.aiType, AiClass::Chaser);

    EXPECT_THAT(ErrorOf([&] { repository.AddCreatureDef(Creature(R"({"ref": "Slime", "prefab": "Copy"})")); }),
                HasSubstr("Creature id is missing in json record!"));
}

TEST_F(CombatDefsTest, ACopiedMonsterOrMissileMergesIntoItsOwnParametersAndLeavesItsSourceAlone) {
    const CreatureDef& wolf = AddCreature(R"({"id": 5, "prefab": "Wolf", "ai": "Chaser",
        "aiParams": {"pack": 2, "howl": 1}, "skills": [{"skillType": "MeleeWeaponSkill"}]})");
    const CreatureDef cub = Creature(R"({"ref": "Wolf", "id": 6, "prefab": "Cub", "aiParams": {"pack": 5}})");
    EXPECT_EQ(Cfg::GetInt(cub.aiParams, "pack"), 5);
    EXPECT_EQ(Cfg::GetInt(cub.aiParams, "howl"), 1);
    EXPECT_EQ(Cfg::GetInt(wolf.aiParams, "pack"), 2);

    const SkillDef& spit = AddWeapon(R"({"id": 8300, "name": "Spit", "skillType": "MissileWeaponSkill",
        "missile": {"prefab": "Glob", "movementParams": {"arc": 1, "wobble": 4}}})");
    const SkillDef copy = JsonSkillHelper::MakeSkillDef(
        JsonConfigLoader::LoadRecFromString(R"({"refId": 8300, "missile": {"movementParams": {"arc": 3}}})"),
        repository);
    EXPECT_EQ(Cfg::GetInt(copy.missileDef->movementParams, "arc"), 3);
    EXPECT_EQ(Cfg::GetInt(copy.missileDef->movementParams, "wobble"), 4);
    EXPECT_EQ(Cfg::GetInt(spit.missileDef->movementParams, "arc"), 1);
    // The copy's record names no prefab, which a fresh missile record must have; here it comes
    // from the source.
    EXPECT_EQ(copy.missileDef->prefab, "Glob");
}

TEST_F(CombatDefsTest, DeathAndPassiveSkillsAreAdjusted) {
    const CreatureDef def = Creature(R"({"id": 3, "prefab": "Bomb", "ai": "Chaser",
        "skillsOnDeath": [{"skillType": "ExplodeSkill", "totalTime": 2.0}],
        "passiveSkills": [{"skillType": "HealSkill"}]})");
    // A death skill loses its duration, 2.0 in the record, and a passive one becomes repeatable
    // although its record does not say so.
    EXPECT_EQ(def.skillsOnDeath.at(0)->totalTime, 0);
    EXPECT_TRUE(def.passiveSkills.at(0)->repeatable);
    Creature(R"({"id": 4, "prefab": "Rock", "ai": "Chaser"})");
    EXPECT_THAT(console.Text(), HasSubstr("Creature Rock(4) doesn't have any skills!"));
}

TEST_F(CombatDefsTest, BadRecordsSayWhatIsWrong) {
    // These records are refused before they are stored, so id 5 and name X can repeat without a
    // duplicate error. Texts are matched as substrings, which leaves room for whatever follows a
    // prefix such as "X(5): ".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"refId": 77})", "Ref skill with id 77 doesn't exist or isn't created yet!"},
        {R"({"ref": "Sling"})", "Ref skill with name Sling doesn't exist or isn't created yet!"},
        {R"({"id": 5, "name": "X"})", "Skill type is missing in json record 5!"},
        {R"({"id": 5, "name": "X", "skillType": "LaserSkill"})",
         "Skill type Draskel.Model.Skills.LaserSkill not found for json record 5"},
        {R"({"id": 5, "name": "X", "skillType": "MeleeWeaponSkill", "attackTimeStamps": [1]})",
         "Exception while populating skill def X(5): "},
        {R"({"id": 5, "name": "X", "skillType": "MeleeWeaponSkill", "epicFeature": {"controllClass": "Nope"}})",
         "Controller class Nope not found"},
        {R"({"id": 5, "name": "X", "skillType": "MissileWeaponSkill", "missile": {"speed": 3}})",
         "Prefab is missing in missile record for skill 5:X!"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { AddWeapon(json); }), HasSubstr(message)) << json;
    }
    EXPECT_THAT(ErrorOf([&] { Creature(R"({"id": 6, "prefab": "P"})"); }),
                HasSubstr("Creature ai is missing in json record 6!"));
    EXPECT_THAT(ErrorOf([&] { Creature(R"({"id": 6, "prefab": "P", "ai": "Sleeper"})"); }),
                HasSubstr("Ai type Draskel.Game.Ai.FsmSleeper not found for json record 6"));
    // Tag names are case-sensitive: Boss is refused here, while AMisspeltSoundIsOnlyAWarning reads
    // boss.
    EXPECT_THAT(ErrorOf([&] { Creature(R"({"id": 6, "prefab": "P", "ai": "Chaser", "tags": ["Boss"]})"); }),
                HasSubstr("Exception while populating creature def P(6): "));
    EXPECT_THAT(ErrorOf([&] { Creature(R"({"refId": 9})"); }),
                HasSubstr("Ref creature with id 9 doesn't exist or isn't created yet!"));
    EXPECT_THAT(ErrorOf([&] { Creature(R"({"ref": "Blob"})"); }),
                HasSubstr("Ref creature with prefab Blob doesn't exist or isn't created yet!"));
    console.TakeErrors();
}

// A dive goes under, comes up and is back in play at its first three time stamps; one that could not play all three
// within its use is refused as its creature is read, naming the creature, and one that can is taken as it is.
TEST_F(CombatDefsTest, ADiveThatCannotPlayItsThreeStepsIsRefusedNamingItsCreature) {
    // Builds a creature whose id also forms its prefab, so id 21 gives Mole21 and an error text
    // can be tied to one record. The dive lasts 2.5, the bound its stamps are measured against.
    const auto mole = [&](int id, const std::string& stamps) {
        return Creature(R"({"id": )" + std::to_string(id) + R"(, "prefab": "Mole)" + std::to_string(id) +
                        R"(", "ai": "Chaser", "skills": [{"skillType": "HideSkill", "totalTime": 2.5, )" +
                        R"("attackTimeStamps": )" + stamps + "}]}");
    };
    struct Case {
        const char* what;
        std::string stamps;
    };
    // The third case shows that the bound is exclusive: a last stamp of 2.5 equals totalTime and
    // is refused, while 2.2 further down passes.
    const Case refused[] = {
        {"one stamp", "[1.8]"},
        {"two stamps", "[0.5, 1.8]"},
        {"the last at the end of its use", "[0.5, 1.8, 2.5]"},
        {"out of order", "[1.8, 0.5, 2.2]"},
    };
    int id = 20;
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const std::string name = "Mole" + std::to_string(++id);
        EXPECT_THAT(ErrorOf([&] { mole(id, c.stamps); }),
                    AllOf(HasSubstr("creature def " + name + "(" + std::to_string(id) + ")"),
                          HasSubstr("three ascending time stamps")));
    }
    EXPECT_THAT(mole(30, "[0.4, 1.8, 2.2]").skillDefs.at(0)->attackTimeStamps, ElementsAre(0.4f, 1.8f, 2.2f));
    console.TakeErrors();
}

TEST_F(CombatDefsTest, WeaponsAreUniqueByIdAndName) {
    // The ids 8200 and 8100 differ, so the shared name alone is enough for a clash.
    EXPECT_THAT(ErrorOf([&] { AddWeapon(R"({"id": 8200, "name": "Bow", "skillType": "MeleeWeaponSkill"})"); }),
                HasSubstr("Duplicate skill (weapon): 8200:Bow and 8100:Bow"));
    const SkillDef& sword = AddWeapon(R"({"id": 8000, "name": "Sword", "skillType": "MeleeWeaponSkill",
        "attackTimeStamps": [0.5, 1.0], "epicFeature": {"descriptionKey": "Sharp"}})");
    EXPECT_THAT(sword.attackTimeStamps, ElementsAre(0.5f, 1.0f));
    ASSERT_TRUE(sword.weaponFeatureDef);
    // A feature may leave out its controller class, whereas an unknown one, like Nope in the bad
    // records, is an error.
    EXPECT_FALSE(sword.weaponFeatureDef->controllClass);
    EXPECT_EQ(sword.weaponFeatureDef->descriptionKey, "Sharp");
}

TEST_F(CombatDefsTest, AMisspeltSoundIsOnlyAWarning) {
    const CreatureDef def = Creature(R"({"id": 7, "prefab": "Bat", "ai": "Chaser", "tags": ["boss", "fly"],
        "skills": [{"skillType": "HealSkill"}], "sounds": {"death": "Squeak", "Deth": "Oops"}})");
    EXPECT_TRUE(HasTag(def.tags, CreatureTag::boss) && HasTag(def.tags, CreatureTag::fly));
    // The valid key is kept and Deth is dropped, with the bad key named on the console.
    EXPECT_EQ(def.sounds.size(), 1u);
    EXPECT_THAT(console.Text(), HasSubstr("Deth"));
}

}  // namespace
}  // namespace zarn::test
