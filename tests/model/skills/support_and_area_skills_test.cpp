/*
 * Tests skills that act on the battle around their owner: summons, links, zones, shots, teleports
 * and dives. A typical test fills in a definition, has MonsterWith give it to a monster in its
 * proper role, runs the battle for a measured time and counts creatures, zones, missiles or tiles.
 * The active creature count leaves the hero out. Free tiles are state shared by the whole battle,
 * so tests that depend on places replace them before the skill runs.
 */
#include "model/skills/area_skills.h"
#include "model/skills/support_skills.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::SkillClass;

/// Hands out links and notes which come back.
struct LinkRecorder final : Object, DamageLinkVisual {
    // Registers itself, so a recorder has to exist before a skill asks for a link.
    LinkRecorder() { GameRegister::Set<DamageLinkVisual>(*this); }

    Ref<Object> Link(const Creature&, const Creature&, const std::string&) override {
        // Each link is an allocation of its own, so growth of the vector does not move an object
        // that was already handed out.
        return *links.emplace_back(std::make_unique<Lifetime>());
    }
    // Keeps the link alive and only notes it, so one dropped twice would show as an extra entry.
    void Drop(Object& link) override { dropped.push_back(&link); }

    struct Lifetime final : Object {};
    std::vector<std::unique_ptr<Lifetime>> links;
    std::vector<Object*> dropped;
};

class SupportSkillsTest : public SkillsFixture {
protected:
    SupportSkillsTest() {
        Kind(501);
        Kind(502);
    }
};

TEST_F(SupportSkillsTest, ASummonComesOnlyUpToItsLimit) {
    SkillDef& def = Skill(SkillClass::SummonSkill);
    def.customParams.Set("creatureIds", config::CfgList{int64_t{501}});
    def.customParams.Set("count", 3);
    def.customParams.Set("limit", 4);
    AiCreature& summoner = MonsterWith(def, Role::Main, 10);  // Out of the way.
    // These two leave room for two of the three under the limit of 4: the summoner, two old and
    // two new make 5.
    for (int i = 0; i < 2; ++i) battle.AddMonster(*repository.GetCreatureDef(501), 5, i);
    battle.Run(1.1f);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 5) << "two lived, so only one more came";
    battle.AddMonster(*repository.GetCreatureDef(501), 6, 0);
    EXPECT_FALSE(summoner.skills[0]->CanStart());
}

TEST_F(SupportSkillsTest, ASummonOnDeathStillComesButAMainOneOfTheDeadDoesNot) {
    SkillDef& def = Skill(SkillClass::SummonSkill, 0, {});
    def.customParams.Set("creatureIds", config::CfgList{int64_t{501}});
    AiCreature& dying = MonsterWith(def, Role::OnDeath);
    dying.hp.ChangeTo(0, true);
    // The dead monster no longer counts, so the 1 is the newcomer.
    battle.Frame(0.016f);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 1);

    SkillDef& main = Skill(SkillClass::SummonSkill);
    main.customParams.Set("creatureIds", config::CfgList{int64_t{501}});
    AiCreature& caller = MonsterWith(main, Role::Main);
    battle.Frame(0.1f);
    // The caller goes inactive in mid-use, before anyone has come, so Halt must not summon. The 1
    // is still the creature from the first half.
    caller.active = false;
    caller.skills[0]->Halt();
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 1);
}

TEST_F(SupportSkillsTest, WithoutAFreeTileNobodyComes) {
    battle.freeTiles.clear();
    SkillDef& summon = Skill(SkillClass::SummonSkill, 0, {});
    summon.customParams.Set("creatureIds", config::CfgList{int64_t{501}});
    summon.customParams.Set("randomPlace", true);
    SkillDef& pack = Skill(SkillClass::SummonPackSkill, 0, {});
    pack.customParams.Set("leaderId", 501);
    MonsterWith(summon, Role::Main);
    MonsterWith(pack, Role::Main);
    battle.Run(0.5f);
    // The two are the summoners themselves.
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 2);
}

TEST_F(SupportSkillsTest, CorpsesRiseInOneBatchAndARisenCorpseRaisesNothing) {
    SkillDef& def = Skill(SkillClass::SummonOnCorpseSkill);
    def.repeatable = true;
    def.customParams.Set("creatureId", 501);
    def.customParams.Set("count", 2);
    MonsterWith(def, Role::Passive, 10);
    AiCreature& a = AddMonster(2, 2);
    AiCreature& b = AddMonster(-2, 2);
    a.hp.ChangeTo(0, true);
    b.hp.ChangeTo(0, true);
    // Too early for the batch, so only the owner is counted. By 0.6 seconds each of the two
    // corpses has given two: 1 + 2 * 2 = 5.
    battle.Run(0.3f);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 1);
    battle.Run(0.3f);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 5);
    // Walks a copy, so that a death may change the battle's list during the loop.
    for (AiCreature* risen : std::vector(battle.game.GetCreatures())) {
        if (risen->def.id == 501) risen->hp.ChangeTo(0, true);
    }
    // If the risen left usable corpses, their deaths would bring more of them and the cycle would
    // go on.
    battle.Run(1);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 1);
}

TEST_F(SupportSkillsTest, AnAvengerGrowsWithEveryDeathUpToItsMaximum) {
    SkillDef& blow = Skill(SkillClass::MeleeWeaponSkill);
    // Has to agree with the id in skillsIds below.
    blow.id = 77;
    SkillDef& def = Skill(SkillClass::AvengerSkill);
    def.repeatable = true;
    def.customParams.Set("skillsIds", config::CfgList{int64_t{77}});
    def.customParams.Set("speedModifierStep", 0.5);
    AiCreature& avenger = MonsterWith(def, Role::Passive, 10);
    avenger.SetSkills({MakeSkillInstance(blow, avenger)});
    auto& skill = static_cast<AvengerSkill&>(*avenger.passiveSkills[0]);
    const float baseSpeed = avenger.speed;
    std::vector<float> modifiers;
    for (int i = 0; i < 3; ++i) {
        AddMonster(i, 5).hp.ChangeTo(0, true);
        battle.Frame(0.016f);
        modifiers.push_back(skill.SkillsModifier());
    }
    // Each death adds the step of 0.5 to a start of 1, until the third meets the maximum of 2,
    // which this definition does not set itself.
    EXPECT_THAT(modifiers, ::testing::ElementsAre(1.5f, 2, 2));
    EXPECT_FLOAT_EQ(avenger.speed, baseSpeed * 2);
}

TEST_F(SupportSkillsTest, TwoLinkersAreTiedOnceAndADroppedLinkIsNeverDroppedAgain) {
    LinkRecorder links;
    SkillDef& def = Skill(SkillClass::DamageLinkSkill);
    AiCreature& a = MonsterWith(def, Role::Passive, 4);
    AiCreature& b = MonsterWith(def, Role::Passive, 6);
    AiCreature& c = AddMonster(2, 2);
    battle.Run(0.1f);
    EXPECT_EQ(links.links.size(), 3u) << "a-b, a-c and b-c";
    // Ends a-b and b-c. The death of c then ends a-c alone, as b-c is already gone: 2 + 1 = 3.
    b.hp.ChangeTo(0, true);
    battle.Run(0.5f);
    EXPECT_EQ(links.dropped.size(), 2u);
    c.hp.ChangeTo(0, true);
    battle.Run(0.5f);
    EXPECT_EQ(links.dropped.size(), 3u) << "each link goes back once";
    EXPECT_EQ(links.links.size(), 3u) << "and no pair is tied again";
    EXPECT_TRUE(static_cast<DamageLinkSkill&>(*a.passiveSkills[0]).IsLinkedTo(b));
}

TEST_F(SupportSkillsTest, RetaliationNeedsRoomToShoot) {
    SkillDef& def = Skill(SkillClass::RetaliationSkill, 0, {});
    def.missileDef = Bolt();
    // At 2 units from the hero no shot comes; the same skill does fire from 3 units in the table
    // of monster skills.
    MonsterWith(def, Role::OnDeath, 2).hp.ChangeTo(0, true);
    battle.Frame(0.016f);
    EXPECT_TRUE(battle.Missiles().empty());
}

TEST_F(SupportSkillsTest, ImmunityLastsTheFirstPartOfEachUse) {
    SkillDef& def = Skill(SkillClass::PeriodicImmunitySkill, 3, {});
    def.customParams.Set("duration", 1);
    AiCreature& monster = MonsterWith(def, Role::Main);
    // The checks fall at 0.5 and 1.5 seconds of a use of 3, on either side of the duration of 1.
    battle.Run(0.5f);
    EXPECT_TRUE(monster.immune);
    battle.Run(1);
    EXPECT_FALSE(monster.immune);
}

class AreaSkillsTest : public SkillsFixture {};

TEST_F(AreaSkillsTest, ZonesAreDrawnFromFreeTilesThatFitOrSkipped) {
    SkillDef& def = Skill(SkillClass::DamageZoneSkill, 1, {0.1f});
    def.customParams.Set("prefabName", "Fire");
    def.customParams.Set("count", 6);
    def.customParams.Set("notOnTarget", true);
    // Six zones are wanted, but the first tile is half a unit from the hero and each of the others
    // serves once, so two are laid.
    battle.freeTiles = {{0, 0, 0.5}, {3, 0, 3}, {-3, 0, 3}};
    MonsterWith(def, Role::Main);
    battle.Run(0.2f);
    ASSERT_EQ(zoneRecorder.zones.size(), 2u) << "the tile beside the hero and the used ones are left out";
    for (const auto& [name, at] : zoneRecorder.zones) EXPECT_GT(at.SqrDistance(hero->pos), 4);
}

TEST_F(AreaSkillsTest, OneZoneOfAUseFallsOnTheTargetButNeverTheFirst) {
    SkillDef& def = Skill(SkillClass::DamageZoneSkill, 1, {0.1f, 0.2f});
    def.customParams.Set("prefabName", "Fire");
    def.customParams.Set("count", 3);
    def.customParams.Set("oneOnTarget", true);
    battle.freeTiles.resize(4, {9, 0, 9});
    // The tiles are distinct and far from the hero, so a zone at the hero's place can only be the
    // aimed one. Two attacks of three zones make the 6.
    for (int i = 0; i < 4; ++i) battle.freeTiles[static_cast<size_t>(i)] = {9.0 + i, 0, 9};
    battle.freeTiles.push_back({20, 0, 20});
    battle.freeTiles.push_back({21, 0, 20});
    MonsterWith(def, Role::Main);
    battle.Run(0.3f);
    ASSERT_EQ(zoneRecorder.zones.size(), 6u);
    const auto onTarget =
        std::ranges::count_if(zoneRecorder.zones, [&](const auto& z) { return z.second == hero->pos; });
    EXPECT_EQ(onTarget, 1);
    EXPECT_NE(zoneRecorder.zones.front().second, hero->pos);
}

TEST_F(AreaSkillsTest, BurningStepsFollowAWalkingMonsterOnly) {
    SkillDef& def = Skill(SkillClass::BurningStepSkill);
    def.repeatable = true;
    def.customParams.Set("prefabName", "Embers");
    AiCreature& walker = MonsterWith(def, Role::Passive, 10);
    const auto walk = [&](float seconds, double speed) {
        // The small margin keeps rounding in the summed steps from adding a frame: 1.05 seconds
        // are 63 steps.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            walker.pos.Add(speed / 60, 0, 0);
            battle.Frame(1.0f / 60);
        }
    };
    walk(1.05f, 1);
    EXPECT_EQ(zoneRecorder.zones.size(), 2u);
    // Standing still adds one mark at the resting place and then no more, as the second pause
    // shows.
    walk(2, 0);
    EXPECT_EQ(zoneRecorder.zones.size(), 3u) << "where it stopped, which is past the last footprint";
    walk(2, 0);
    EXPECT_EQ(zoneRecorder.zones.size(), 3u);
    walk(0.02f, 1);
    EXPECT_EQ(zoneRecorder.zones.size(), 4u) << "the first step after a pause leaves one at once";
}

TEST_F(AreaSkillsTest, RadialShotsGoRoundWhileTheMainAttackRuns) {
    // Lasts 2 seconds and strikes late, so the main attack is still running when the shots are
    // counted.
    SkillDef& main = Skill(SkillClass::MeleeWeaponSkill, 2, {1.9f});
    SkillDef& radial = Skill(SkillClass::PassiveRadialShotsSkill, 1, {});
    radial.repeatable = true;
    radial.missileDef = Bolt(1);
    radial.customParams.Set("shotsDelay", 0.1);
    AiCreature& monster = MonsterWith(radial, Role::Passive, 10);
    monster.SetSkills({MakeSkillInstance(main, monster)});
    battle.Run(0.5f);
    EXPECT_TRUE(battle.Missiles().empty()) << "the hero is out of reach, so the main attack has not started";
    monster.SelectSkill(0);
    // Started by hand, since the battle does not start it with the hero out of reach.
    monster.currentSkill->Start();
    // One shot at the start and one after each 0.1 seconds up to 0.5 make 6. Stopping at 0.55
    // stays clear of the next, and at speed 1 none has arrived yet.
    battle.Run(0.55f, 0.05f);
    EXPECT_EQ(battle.Missiles().size(), 6u);
}

}  // namespace
}  // namespace zarn::test

namespace zarn::test {
namespace {

using namespace battle;

class MovementSkillsTest : public SkillsFixture {};

TEST_F(MovementSkillsTest, WithoutAFreeTileATeleportOrADiveEndsWhereItBegan) {
    battle.freeTiles.clear();
    SkillDef& teleport = Skill(config::SkillClass::RandomTeleportSkill);
    SkillDef& hide = Skill(config::SkillClass::HideSkill, 1, {0.2f, 0.5f, 0.8f});
    // The cooldown outlasts the run, so each skill is used once.
    teleport.cooldownTime = hide.cooldownTime = 5;
    AiCreature& jumper = MonsterWith(teleport, Role::Main, 5);
    AiCreature& diver = MonsterWith(hide, Role::Main, 7);
    battle.Run(1.1f);
    EXPECT_EQ(jumper.pos, DVector3(0, 0, 5));
    EXPECT_EQ(diver.pos, DVector3(0, 0, 7));
    EXPECT_FALSE(diver.hidden);
}

TEST_F(MovementSkillsTest, ADiverHoldsItsTileUntilTheUseEnds) {
    battle.freeTiles = {{4, 0, 4}};
    SkillDef& hide = Skill(config::SkillClass::HideSkill, 1, {0.2f, 0.5f, 0.8f});
    hide.cooldownTime = 5;
    AiCreature& diver = MonsterWith(hide, Role::Main, 7);
    // By 0.3 seconds the diver is under, by 0.6 it has moved to the only free tile and taken it
    // off the list, and by 1.1 the use is over.
    battle.Run(0.3f);
    EXPECT_TRUE(diver.hidden);
    EXPECT_EQ(Body(diver).modelDepth, 1);
    battle.Run(0.3f);
    EXPECT_EQ(diver.pos, DVector3(4, 0, 4));
    EXPECT_TRUE(battle.freeTiles.empty());
    // The tile comes back although the diver still stands on it: the use holds the tile, not the
    // monster.
    battle.Run(0.5f);
    EXPECT_THAT(battle.freeTiles, ::testing::ElementsAre(DVector3(4, 0, 4)));
}

}  // namespace
}  // namespace zarn::test
