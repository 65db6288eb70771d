#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "config/combat/combat_classes.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/level_ground.h"
#include "model/skills/movement_skills.h"
#include "model/skills/periodic_skill.h"
#include "model/skills/skill_factory.h"
#include "scene/agents/health_bar.h"
#include "scene/runner/scene_objects.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using config::SkillClass;

/// What a monster and the level around it did while a skill ran, sampled every tenth of a second.
struct Seen {
    int heroLoss = 0;
    size_t missiles = 0;
    size_t zones = 0;
    size_t newcomers = 0;  ///< Monsters that joined the level.
    double moved = 0;      ///< The monster's farthest from where it began, in metres.
    bool hidden = false;
    bool seeThrough = false;  ///< The skin wore the ghostly material.
    bool solidAgain = false;  ///< And its own one after that.
    bool immune = false;
    bool healed = false;
    bool dead = false;
};

enum class Role { Main, Passive, OnDeath };

/// One monster skill in the live camp: how its definition differs from a plain one, where the monster carries it, how
/// long the level runs and what must have been seen by then.
struct LiveSkillCase {
    SkillClass type;
    std::function<void(config::SkillDef&)> setUp;
    Role role;
    double seconds;
    std::function<void(const Seen&)> check;
};

/// The shots and zones of the chapter files, so that the skills make the monsters' real missiles.
config::MissileDef Shot() {
    return *GameRegister::Get<config::ConfigRepository>().GetCreatureDef(102)->skillDefs.front()->missileDef;
}

template <class T>
std::function<void(config::SkillDef&)> Param(const char* key, T value) {
    return [key, value](config::SkillDef& def) { def.customParams.Set(key, value); };
}

const auto kShooter = [](config::SkillDef& def) { def.missileDef = Shot(); };
const auto kZone = [](const char* prefab) {
    return [prefab](config::SkillDef& def) {
        def.customParams.Set("prefabName", prefab);
        def.missileDef = Shot();
        def.missileDef->prefab = prefab;
    };
};
const auto kHurts = [](const Seen& seen) { EXPECT_GT(seen.heroLoss, 0); };
const auto kShoots = [](const Seen& seen) { EXPECT_GE(seen.missiles, 1u); };
const auto kLays = [](const Seen& seen) { EXPECT_GE(seen.zones, 1u); };
const auto kMoves = [](const Seen& seen) { EXPECT_GT(seen.moved, 1); };
const auto kSummons = [](const Seen& seen) { EXPECT_GE(seen.newcomers, 2u); };

/// Whether the monster's skin is drawn see-through.
bool SeeThrough(const battle::AiCreature& monster) {
    auto* body = dynamic_cast<Component*>(monster.behaviour.Get());
    auto* skin = body ? body->Node().FindInChildren<SkinnedMeshRenderer>() : nullptr;
    return skin && skin->SharedMaterial()->blend == Blend::Alpha;
}

std::vector<LiveSkillCase> Cases() {
    return {
        {SkillClass::MeleeWeaponSkill, [](auto& d) { d.range = 4; }, Role::Main, 3, kHurts},
        {SkillClass::MissileWeaponSkill, kShooter, Role::Main, 3, kShoots},
        {SkillClass::MissileVolleySkill,
         [](config::SkillDef& d) {
             kShooter(d);
             d.customParams.Set("missileCount", 3);
         },
         Role::Main, 3, [](const Seen& seen) { EXPECT_GE(seen.missiles, 3u) << "a volley"; }},
        {SkillClass::MissileRowSkill,
         [](config::SkillDef& d) {
             kShooter(d);
             d.customParams.Set("sideShots", 1);
         },
         Role::Main, 3, [](const Seen& seen) { EXPECT_GE(seen.missiles, 3u) << "a row"; }},
        {SkillClass::PassiveRadialShotsSkill,
         [](config::SkillDef& d) {
             kShooter(d);
             d.customParams.Set("angleStep", 90.0);
         },
         Role::Passive, 4, [](const Seen& seen) { EXPECT_GE(seen.missiles, 4u); }},
        // These three change nothing that the level shows by itself: the check is that they run there without a fault,
        // which the driver would report.
        {SkillClass::PeriodicEffectSkill, Param("duration", 1.0), Role::Main, 2,
         [](const Seen& seen) { EXPECT_FALSE(seen.dead); }},
        {SkillClass::DamageZoneSkill, kZone("SporeCloud"), Role::Main, 3, kLays},
        {SkillClass::DamageZonesWallSkill, kZone("ThornWall"), Role::Main, 3,
         [](const Seen& seen) { EXPECT_GE(seen.zones, 10u) << "rows of zones"; }},
        {SkillClass::BreathSkill, kZone("FireBreath"), Role::Main, 3, kLays},
        {SkillClass::BurningStepSkill,
         [](config::SkillDef& d) {
             kZone("EmberTrail")(d);
             d.customParams.Set("spawnDelay", 0.2);
         },
         Role::Passive, 4, kLays},
        {SkillClass::ExplodeSkill,
         [](config::SkillDef& d) {
             d.totalTime = 0;
             d.attackTimeStamps = {};
             d.customParams.Set("radius", 6.0);
         },
         Role::OnDeath, 1, kHurts},
        {SkillClass::ExplosionsChainSkill, [](auto& d) { d.attackTimeStamps = {0.1f, 0.2f, 0.3f, 0.4f}; }, Role::Main,
         3, kHurts},
        {SkillClass::SuicideSkill, [](auto& d) { d.range = 4; }, Role::Main, 3,
         [](const Seen& seen) { EXPECT_TRUE(seen.dead) << "the blast is a skill on death of its own"; }},
        {SkillClass::SummonSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("creatureIds", config::CfgList{int64_t{101}});
             d.customParams.Set("count", 2);
         },
         Role::Main, 3, kSummons},
        {SkillClass::SummonPackSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("leaderId", 105);
             d.customParams.Set("minionIds", config::CfgList{int64_t{101}});
             d.customParams.Set("minionCount", 2);
             d.customParams.Set("limit", -1);
         },
         Role::Main, 3, [](const Seen& seen) { EXPECT_GE(seen.newcomers, 3u) << "a leader and two"; }},
        {SkillClass::SummonOnCorpseSkill, Param("creatureId", 105), Role::Main, 3,
         [](const Seen& seen) { EXPECT_GE(seen.newcomers, 1u) << "a boar from the fallen jelly"; }},
        {SkillClass::HealSkill, Param("healValue", 500), Role::Main, 3,
         [](const Seen& seen) { EXPECT_TRUE(seen.healed); }},
        {SkillClass::RetaliationSkill,
         [](config::SkillDef& d) {
             kShooter(d);
             d.totalTime = 0;
             d.attackTimeStamps = {};
         },
         Role::OnDeath, 1, kShoots},
        {SkillClass::PeriodicImmunitySkill, Param("duration", 1.0), Role::Main, 2,
         [](const Seen& seen) { EXPECT_TRUE(seen.immune); }},
        {SkillClass::PeriodicShieldsSkill, Param("duration", 1.0), Role::Main, 2,
         [](const Seen& seen) { EXPECT_FALSE(seen.immune) << "shields stop shots, not blows"; }},
        {SkillClass::ChargeSkill, [](auto& d) { d.totalTime = 2; }, Role::Main, 3, kMoves},
        {SkillClass::RandomChargeSkill, [](auto& d) { d.totalTime = 2; }, Role::Main, 3, kMoves},
        {SkillClass::ChargeAndHitSkill, [](auto& d) { d.attackTimeStamps = {0.1f, 1.2f, 1.5f}; }, Role::Main, 3,
         kHurts},
        {SkillClass::BlinkAndHitSkill, [](auto& d) { d.attackTimeStamps = {0.2f, 0.5f}; }, Role::Main, 3, kHurts},
        {SkillClass::RandomTeleportSkill, {}, Role::Main, 3, kMoves},
        {SkillClass::JumpSkill, [](auto& d) { d.attackTimeStamps = {0.1f}; }, Role::Main, 3, kMoves},
        {SkillClass::JumpAndShootSkill,
         [](config::SkillDef& d) {
             kShooter(d);
             d.attackTimeStamps = {0.1f, 0.7f};
         },
         Role::Main, 3, kShoots},
        {SkillClass::WhirlwindChargeSkill, [](auto& d) { d.totalTime = 2; }, Role::Main, 3, kHurts},
        {SkillClass::WhirlwindChaseSkill, [](auto& d) { d.totalTime = 2; }, Role::Main, 3, kHurts},
        {SkillClass::HideSkill, [](auto& d) { d.attackTimeStamps = {0.2f, 0.6f, 0.9f}; }, Role::Main, 3,
         [](const Seen& seen) { EXPECT_TRUE(seen.hidden); }},
        {SkillClass::InvisibilityPassiveSkill, [](auto& d) { d.repeatable = true; }, Role::Passive, 1,
         [](const Seen& seen) {
             EXPECT_TRUE(seen.hidden);
             EXPECT_TRUE(seen.seeThrough);
         }},
        {SkillClass::PeriodicIncorporealSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("minTime", 0.3);
             d.customParams.Set("maxTime", 0.3);
         },
         Role::Passive, 2,
         [](const Seen& seen) {
             EXPECT_TRUE(seen.hidden);
             EXPECT_TRUE(seen.seeThrough);
             EXPECT_TRUE(seen.solidAgain) << "the ghostly phases end";
         }},
        {SkillClass::AvengerSkill, {}, Role::Passive, 2, [](const Seen& seen) { EXPECT_FALSE(seen.dead); }},
        {SkillClass::DamageLinkSkill, {}, Role::Passive, 2, [](const Seen& seen) { EXPECT_FALSE(seen.dead); }},
    };
}

class LiveSkillsTest : public LiveLevelFixture, public ::testing::WithParamInterface<LiveSkillCase> {
protected:
    /// A jelly three metres ahead that carries only the skill, started as its maker and its AI would.
    battle::AiCreature& MonsterWith(const LiveSkillCase& c) {
        config::SkillDef& def = defs_.emplace_back();
        def.id = 9500;
        def.name = config::ConfiguredName(c.type);
        def.skillType = c.type;
        def.damage = 125;
        def.range = 20;
        def.totalTime = 1;
        def.cooldownTime = 1;
        def.attackTimeStamps = {0.5f};
        if (c.setUp) c.setUp(def);
        battle::AiCreature& monster = Spawn(101);
        battle::Skills made{battle::MakeSkillInstance(def, monster)};
        EXPECT_TRUE(made.front()) << def.ToString();
        switch (c.role) {
            case Role::Main:
                monster.SetSkills(made);
                monster.SelectSkill(0);
                dynamic_cast<battle::AiCreatureBehaviour&>(*monster.behaviour).StartCurrentSkill();
                break;
            case Role::Passive:
                monster.SetPassiveSkills(made);
                monster.StartPassiveSkills();
                break;
            case Role::OnDeath: monster.SetSkillsOnDeath(made); break;
        }
        return monster;
    }

    Seen Watch(battle::AiCreature& monster, double seconds) {
        Seen seen;
        const battle::DVector3 start = monster.pos;
        int heroHp = Hero().hp.value;
        int monsterHp = monster.hp.value;
        const size_t before = Context().currentGame->GetCreatures().size();
        for (double t = 0; t < seconds; t += kSample) {
            driver.RunFor(kSample);
            seen.heroLoss += std::max(0, heroHp - Hero().hp.value);
            heroHp = Hero().hp.value;
            seen.healed |= monster.hp.value > monsterHp;
            monsterHp = monster.hp.value;
            seen.missiles = std::max(seen.missiles, Missiles());
            seen.zones = std::max(seen.zones, Zones());
            seen.newcomers = Context().currentGame->GetCreatures().size() - before;
            seen.moved = std::max(seen.moved, monster.pos.Distance(start));
            seen.hidden |= monster.hidden;
            const bool seeThrough = SeeThrough(monster);
            seen.solidAgain |= seen.seeThrough && !seeThrough;
            seen.seeThrough |= seeThrough;
            seen.immune |= monster.immune;
            seen.dead |= !monster.active;
        }
        return seen;
    }

    static constexpr double kSample = 0.1;
    std::deque<config::SkillDef> defs_;
};

TEST_P(LiveSkillsTest, DoesWhatItIsForInALevel) {
    const LiveSkillCase& c = GetParam();
    battle::AiCreature& monster = MonsterWith(c);
    if (c.role == Role::OnDeath) monster.hp.ChangeTo(0, true);
    if (c.type == SkillClass::HealSkill) monster.hp.ChangeTo(monster.hp.maxValue / 2, false);
    if (c.type == SkillClass::SummonOnCorpseSkill) Spawn(101, 2, 1).hp.ChangeTo(0, true);
    c.check(Watch(monster, c.seconds));
}

INSTANTIATE_TEST_SUITE_P(EveryMonsterSkill, LiveSkillsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return config::ConfiguredName(info.param.type); });

// A passive skill restarts as soon as it ends: one that takes no time and attacks on its start would fire at every
// update, a stream of shots that lies across the room like a rope. Every monster of the chapters, alone with the hero,
// keeps its shots to bursts.
TEST_F(LiveLevelFixture, EveryMonsterOfTheChaptersShootsInBursts) {
    constexpr size_t kMostInFlight = 20;  // about twice the busiest shooter's
    for (const config::CreatureDef* def : GameRegister::Get<config::ConfigRepository>().GetCreatures()) {
        battle::AiCreature& monster = Spawn(def->id, 4);
        size_t most = 0;
        for (int sample = 0; sample < 60; ++sample) {
            driver.RunFor(0.1);
            most = std::max(most, Missiles() - HeroShots());
        }
        EXPECT_LE(most, kMostInFlight) << def->prefab << " " << def->id;
        monster.hp.ChangeTo(0, true);
        driver.RunFor(8);  // its last shots land
        MakeHeroHardy();
    }
}

// An imp blinks to a random point around the hero. By a room's side that point may lie beyond the border, where the
// hero's shots cannot reach it and its flight cannot bring it back: it keeps to the room instead.
TEST_F(LiveLevelFixture, ABlinkingImpKeepsToTheRoomByItsSide) {
    constexpr int kImp = 304;
    constexpr float kBlink = 1;  // metres in one frame: more than any flight
    const Bounds room = battle::SceneObjects::Current().walkArea->WorldBounds();
    for (const float side : {-1.f, 1.f}) {
        const Vector3 edge(side * (room.max.x - 0.4f), 0, Player().Position().z + 2);
        Player().SetPosition(edge);
        driver.RunFor(0.5);
        battle::AiCreature& imp = Spawn(kImp, 0, -side * 2);
        int blinks = 0;
        Vector3 last = ToVector3(imp.pos);
        for (double t = 0; t < 20; t += 1.0 / 30) {
            Player().SetPosition(edge);
            driver.RunFrame();
            const Vector3 at = ToVector3(imp.pos);
            blinks += glm::distance(at, last) > kBlink;
            last = at;
            EXPECT_LE(at.x, room.max.x) << "side " << side;
            EXPECT_GE(at.x, room.min.x) << "side " << side;
        }
        EXPECT_GE(blinks, 4) << "side " << side;
        imp.hp.ChangeTo(0, true);
        driver.RunFor(2);
    }
}

/// A shipped monster whose skill puts it, or what it brings, somewhere at once: where it stands by the hero and what
/// shows that the skill has been used.
struct PlacementCase {
    const char* skill;
    int id;
    float inward;  ///< Metres from the hero towards the room's middle.
    bool killed;   ///< Its skill is one on death.
    enum Sign { Rush, Dive, Newcomer } sign;
};

// By a room's side a charge runs on past the hero, a summons' ring reaches beyond the border, and a tile or the hero's
// spot is where a teleport or a dive comes up: every monster stays in the room, and those that walk on its walkable
// ground.
TEST_F(LiveLevelFixture, MonstersThatRushTeleportDiveOrSummonKeepToTheRoomByItsSide) {
    constexpr float kRush = 0.2f;     // metres in one frame: faster than any walk
    constexpr float kOnMesh = 0.05f;  // metres
    constexpr double kWatch = 12;     // seconds: a few uses of each skill
    // The oak rather than the jelly king, whose summons stop at two jellies, which the level may already hold.
    const PlacementCase cases[] = {
        {"charge", 305, 2, false, PlacementCase::Rush},
        {"charge and hit", 206, 2, false, PlacementCase::Rush},
        {"teleport", 303, 2, false, PlacementCase::Rush},
        {"hide", 107, 2, false, PlacementCase::Dive},
        {"summon", 110, 0, false, PlacementCase::Newcomer},
        {"summon", 308, 0, false, PlacementCase::Newcomer},
        {"summon on death", 109, 0, true, PlacementCase::Newcomer},
    };
    const Bounds room = battle::SceneObjects::Current().walkArea->WorldBounds();
    const auto fighting = [] {
        std::vector<battle::AiCreature*> seen;
        for (battle::AiCreature* monster : Context().currentGame->GetCreatures()) {
            const auto* body = dynamic_cast<Component*>(monster->behaviour.Get());
            if (monster->hp.value > 0 && body && body->Node().IsActiveInHierarchy()) seen.push_back(monster);
        }
        return seen;
    };
    for (const PlacementCase& c : cases) {
        for (const float side : {-1.f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} of {} by side {}", c.skill, c.id, side));
            const Vector3 edge(side * (room.max.x - 0.4f), 0, Player().Position().z);
            Player().SetPosition(edge);
            driver.RunFor(0.5);
            battle::AiCreature& monster = Spawn(c.id, 2, -side * c.inward);
            std::set<int> known;
            for (const battle::AiCreature* other : Context().currentGame->GetCreatures()) known.insert(other->id);
            if (c.killed) {
                driver.RunFor(0.5);
                monster.hp.ChangeTo(0, true);
            }
            int rushes = 0;
            int dives = 0;
            int newcomers = 0;
            Vector3 last = ToVector3(monster.pos);
            for (double t = 0; t < (c.killed ? 2 : kWatch); t += 1.0 / 30) {
                Player().SetPosition(edge);
                driver.RunFrame();
                const Vector3 at = ToVector3(monster.pos);
                rushes += glm::distance(at, last) > kRush;
                dives += monster.hidden;
                last = at;
                for (const battle::AiCreature* other : fighting()) {
                    newcomers += known.insert(other->id).second;
                    const Vector3 place = ToVector3(other->pos);
                    ASSERT_TRUE(room.min.x <= place.x && place.x <= room.max.x && room.min.z <= place.z &&
                                place.z <= room.max.z)
                        << other->def.id << " at " << place.x << ", " << place.z;
                    ASSERT_TRUE(other->def.flying || NavMesh::SamplePosition(place, kOnMesh))
                        << other->def.id << " off the walkable ground at " << place.x << ", " << place.z;
                }
            }
            const int uses[] = {rushes, dives, newcomers};
            EXPECT_GE(uses[c.sign], 1) << "the skill was used";
            for (battle::AiCreature* other : fighting()) other->hp.ChangeTo(0, true);
            driver.RunFor(2);
            MakeHeroHardy();
        }
    }
}

/// How a diving monster shows in the level: its model's height, its health bar and whether blows reach it.
struct Dive {
    float depth;
    bool barShown;
    bool colliding;
    bool hidden;
};

Dive DiveOf(const battle::AiCreature& monster) {
    auto& body = dynamic_cast<battle::AiCreatureBehaviour&>(*monster.behaviour);
    return {-body.Node().Child(0).LocalPosition().y, body.healthBar && body.healthBar->Node().IsActive(),
            body.collider && body.collider->IsEnabled(), monster.hidden};
}

void ExpectUpAndInPlay(const battle::AiCreature& monster) {
    const Dive dive = DiveOf(monster);
    EXPECT_NEAR(dive.depth, 0, 1e-4f) << "left under the floor";
    EXPECT_TRUE(dive.barShown);
    EXPECT_TRUE(dive.colliding);
    EXPECT_FALSE(dive.hidden);
}

// Chapter 1's Mole, as the chapter makes it, goes under, comes up by the hero and is back in play when its dive ends;
// and a dive cut short, as a stun cuts it, leaves it up where it is, seen and within reach.
TEST_F(LiveLevelFixture, TheMoleComesUpAgainHoweverItsDiveEnds) {
    constexpr int kMole = 107;
    constexpr double kUse = 3;  // seconds: longer than one dive
    battle::AiCreature& mole = Spawn(kMole, 4);
    auto& body = dynamic_cast<battle::AiCreatureBehaviour&>(*mole.behaviour);
    const auto* dive = dynamic_cast<const battle::HideSkill*>(mole.skills.at(0).get());
    ASSERT_NE(dive, nullptr);
    const auto startDive = [&] {
        ASSERT_TRUE(driver.RunUntil([&] { return dive->CanStart(); }, 10)) << "the dive cools down";
        mole.SelectSkill(0);
        body.StartCurrentSkill();
        ASSERT_TRUE(driver.RunUntil([&] { return dive->IsHidden(); }, kUse));
        const Dive under = DiveOf(mole);
        EXPECT_GT(under.depth, 0.5f);
        EXPECT_FALSE(under.barShown || under.colliding);
    };

    startDive();
    Run("shot mole_under.png");
    ASSERT_TRUE(driver.RunUntil([&] { return !dive->IsActive(); }, kUse));
    Run("shot mole_up.png");
    ExpectUpAndInPlay(mole);
    EXPECT_LT(GroundDistance(ToVector3(mole.pos), Player().Position()), 1) << "it comes up by the hero";

    startDive();
    const Vector3 sunk = ToVector3(mole.pos);
    body.Stun();
    EXPECT_FALSE(dive->IsActive());
    ExpectUpAndInPlay(mole);
    EXPECT_LT(GroundDistance(ToVector3(mole.pos), sunk), 0.1f) << "up where it went under";
    body.RemoveStun();
}

/// The spore clouds that stand in the level now.
std::vector<const battle::DamageZone*> SporeClouds() {
    std::vector<const battle::DamageZone*> clouds;
    for (const battle::DamageZone* zone : Scene::FindAllComponents<battle::DamageZone>()) {
        if (zone->IsActiveAndEnabled() && zone->Node().Name().find("SporeCloud") != std::string::npos)
            clouds.push_back(zone);
    }
    return clouds;
}

// The spore clouds that a dying Puffcap leaves, and others laid by the room's sides, drift about the room without
// leaving it, and hurt the hero who stands in one wherever it has gone.
TEST_F(LiveLevelFixture, SporeCloudsWanderAboutTheRoomAndHurtWhereverTheyGo) {
    constexpr int kPuffcap = 106;
    constexpr float kMargin = 0.3f;  // metres: a cloud keeps its middle inside the walls, and more
    battle::AiCreature& puffcap = Spawn(kPuffcap, 3);
    driver.RunFor(0.5);
    puffcap.hp.ChangeTo(0, true);
    ASSERT_TRUE(driver.RunUntil([] { return SporeClouds().size() == 2; }, 2)) << "the Puffcap leaves its clouds";
    const Bounds room = battle::SceneObjects::Current().walkArea->WorldBounds();
    for (const float side : {-1.f, 1.f}) {
        for (const float ahead : {1.f, 4.f}) {
            const Vector3 at(side * (room.max.x - 1.5f), 0, Player().Position().z + ahead);
            ASSERT_TRUE(GameRegister::Get<battle::ZoneMaker>().CreateZone("SporeCloud", battle::ToDVector3(at)));
        }
    }
    std::map<const battle::DamageZone*, std::pair<Vector3, float>> travel;  // where each stood last, and its path
    int strays = 0;
    const auto watchFor = [&](double seconds) {
        for (const double end = Time::GameTime() + seconds; Time::GameTime() < end;) {
            driver.RunFrame();
            for (const battle::DamageZone* cloud : SporeClouds()) {
                const Vector3 at = cloud->Node().Position();
                auto& [last, path] = travel.try_emplace(cloud, at, 0.f).first->second;
                path += GroundDistance(at, std::exchange(last, at));
                strays += at.x < room.min.x - kMargin || at.x > room.max.x + kMargin || at.z < room.min.z - kMargin ||
                          at.z > room.max.z + kMargin;
            }
        }
    };
    watchFor(0.6);
    Run("shot spore_clouds_laid.png");
    watchFor(2.4);
    Run("shot spore_clouds_drifted.png");
    EXPECT_EQ(strays, 0) << "frames when a cloud stood outside the room";
    ASSERT_EQ(travel.size(), 6u);
    // A heading may point nearly straight up, and only its share along the ground moves the cloud.
    float longest = 0;
    for (const auto& [cloud, path] : travel) {
        EXPECT_GT(path.second, 0.3f) << "a cloud that stood still";
        longest = std::max(longest, path.second);
    }
    EXPECT_GT(longest, 2.f);
    // The hero steps into a cloud that has wandered, and keeps up with it.
    const Ref<GameObject> cloud = Leased(SporeClouds().front()->Node());
    const int before = Hero().hp.value;
    for (double t = 0; t < 1.5 && cloud && cloud->IsActiveInHierarchy(); t += 1.0 / 60) {
        Player().SetPosition(cloud->Position());
        driver.RunFrame();
    }
    EXPECT_LT(Hero().hp.value, before) << "a wandering cloud hurts as a still one does";
}

class LiveCavesTest : public LiveLevelFixture {
protected:
    LiveCavesTest() : LiveLevelFixture(3) {}
};

// The caves' ghost, as the chapter makes it, is see-through exactly while it is incorporeal, and solid when it dies so.
TEST_F(LiveCavesTest, TheGhostIsSeeThroughWhileIncorporealAndSolidWhenItDies) {
    constexpr int kGhost = 301;
    battle::AiCreature& ghost = Spawn(kGhost, 3, 1.5f);
    constexpr double kWatch = 10;  // seconds: its phases take one each
    int phases = 0;
    int mismatches = 0;
    bool incorporeal = false;
    const bool watched = driver.RunUntil(
        [&] {
            phases += ghost.hidden != incorporeal;
            incorporeal = ghost.hidden;
            mismatches += SeeThrough(ghost) != incorporeal;
            return phases == 3;
        },
        kWatch);
    ASSERT_TRUE(watched) << "incorporeal, solid and incorporeal again";
    EXPECT_EQ(mismatches, 0) << "frames when the look belied the state";
    ASSERT_TRUE(incorporeal);
    // The dead are let go by their behaviour, but their skin is seen as they fall.
    const Ref<SkinnedMeshRenderer> skin =
        Leased(*dynamic_cast<Component&>(*ghost.behaviour).Node().FindInChildren<SkinnedMeshRenderer>());
    ghost.hp.ChangeTo(0, true);
    driver.RunFor(0.2);
    ASSERT_TRUE(skin);
    EXPECT_NE(skin->SharedMaterial()->blend, Blend::Alpha);
}

// A Ghost whose body goes back to its pool while it is see-through, as the living go back when their level ends,
// leaves no trace of that look on the body: the next Ghost that the pool gives out is solid, and looks it.
TEST_F(LiveCavesTest, AGhostFromThePoolLooksAsItIs) {
    const config::CreatureDef& def = *GameRegister::Get<config::ConfigRepository>().GetCreatureDef(301);
    const auto spawn = [&] {
        const Vector3 at = Player().Position() + Vector3(0, 0, 3);
        GameObject& object = Context().maker->CreateMonsterAndAddToCreatures(def, at.x, at.z, true);
        battle::AiCreature& ghost = *object.Get<battle::AiCreatureBehaviour>().creature->AsMonster();
        ghost.immune = true;  // The hero's shots would end it before its time.
        return std::pair(&object, &ghost);
    };
    const auto [body, ghost] = spawn();
    ASSERT_TRUE(driver.RunUntil([&] { return ghost->hidden && SeeThrough(*ghost); }, 5));
    body->Get<PooledObject>().Return();
    ghost->hp.ChangeTo(0, true);

    const auto [next, solid] = spawn();
    ASSERT_EQ(next, body) << "the pool gives the same body out again";
    driver.RunFrame();
    ASSERT_FALSE(solid->hidden);
    EXPECT_FALSE(SeeThrough(*solid));
}

/// The shields that a monster's skills raise, as its template gives them; none when it has no such skill.
GameObject* ShieldsOf(const battle::AiCreature& monster) {
    auto* body = dynamic_cast<Component*>(monster.behaviour.Get());
    auto* shield = body ? body->Node().FindInChildren<battle::MissileShield>(Inactive::Include) : nullptr;
    return shield ? &shield->Node() : nullptr;
}

const battle::PeriodicEffectSkill* ShieldSkillOf(const battle::AiCreature& monster) {
    for (const battle::SkillPtr& skill : monster.passiveSkills) {
        if (auto* shields = dynamic_cast<const battle::PeriodicEffectSkill*>(skill.get())) return shields;
    }
    return nullptr;
}

// The caves' Snowman and their boss, the Lich, as the chapter makes them, stand in their shields exactly while the
// shields are up: the hero's shots break on them then, and hurt again once they are down. A dead one drops them.
TEST_F(LiveCavesTest, TheSnowmanAndTheLichShowTheirShieldsExactlyWhileTheyStopShots) {
    constexpr double kWatch = 30;  // seconds: longer than either one's turn of shields and rest
    for (const auto& [id, name] : {std::pair{306, "snowman"}, std::pair{308, "lich"}}) {
        SCOPED_TRACE(name);
        battle::AiCreature& monster = Spawn(id, 4);
        const battle::PeriodicEffectSkill* skill = ShieldSkillOf(monster);
        const Ref<GameObject> shields = ShieldsOf(monster) ? Leased(*ShieldsOf(monster)) : nullptr;
        ASSERT_TRUE(skill && shields);
        bool up = false;
        double inState = 0;  // seconds, up or down
        int mismatches = 0, hitsWhileUp = 0, hitsWhileDown = 0;
        Lifetime watching;
        Hero().OnHit.Subscribe(watching, [&](battle::Hero&, battle::Creature& victim, const battle::DamageInstance& hit,
                                             battle::DamageModifiers&) {
            if (&victim != &monster || hit.damageType != battle::DamageType::Ranged) return;
            ++(shields->IsActiveInHierarchy() ? hitsWhileUp : hitsWhileDown);
        });
        const auto watchUntil = [&](bool wanted, double seconds) {
            return driver.RunUntil(
                [&] {
                    inState = skill->IsEffectOn() == up ? inState + Time::DeltaTime() : 0;
                    up = skill->IsEffectOn();
                    mismatches += shields->IsActiveInHierarchy() != up;
                    return up == wanted && inState >= seconds;
                },
                kWatch);
        };
        ASSERT_TRUE(watchUntil(true, 0.6)) << "the shields rise";
        Run(fmt::format("shot {}_shields_up.png", name));
        ASSERT_TRUE(watchUntil(false, 0.3)) << "and fall";
        Run(fmt::format("shot {}_shields_down.png", name));
        ASSERT_TRUE(watchUntil(true, 0)) << "and rise again";
        ASSERT_TRUE(watchUntil(false, 0));
        EXPECT_EQ(mismatches, 0) << "frames when the shields belied the skill";
        EXPECT_EQ(hitsWhileUp, 0) << "shots that went through the shields";
        EXPECT_GT(hitsWhileDown, 0) << "the hero's shots reach it between its shields";
        ASSERT_TRUE(watchUntil(true, 0));
        monster.hp.ChangeTo(0, true);
        driver.RunFor(0.2);
        ASSERT_TRUE(shields);
        EXPECT_FALSE(shields->IsActive()) << "a dead one's shields fall with it";
        driver.RunFor(3);
    }
}

}  // namespace
}  // namespace zarn::test
