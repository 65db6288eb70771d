#include <cmath>
#include <map>
#include <ranges>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "model/battle/level_ground.h"
#include "model/battle/status_effects.h"
#include "model/skills/hero_leap_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/skill_factory.h"
#include "model/skills/weapon_skill.h"
#include "scene/ai/navigation.h"
#include "scene/layers.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using config::SkillClass;

/// A missile as the first frame that shows it has it: where it was placed, and which way it goes.
struct Sighting {
    int id = 0;
    int frame = 0;
    Vector3 at;
    Vector3 direction;
    bool ownerIsHero = false;
};

/// The angle in degrees from `from` to `to` on the ground, positive towards the right.
float TurnBetween(Vector3 from, Vector3 to) {
    return glm::degrees(std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z));
}

/// The missiles, skills and jumps of a real level: where each missile sets off, how blades hover and where a leap or
/// a monster's jump comes down.
class LiveMissilesTest : public LiveLevelFixture {
protected:
    /// A monster of the chapter files that stays where it is put, `ahead` metres in front of the hero.
    battle::AiCreature& Still(int id, float ahead, float aside = 0) {
        config::CreatureDef& def =
            defs_.emplace_back(*GameRegister::Get<config::ConfigRepository>().GetCreatureDef(id));
        def.baseHpLevel *= kTough;
        def.maxSpeed = 0;
        const Vector3 at = Player().Position() + Vector3(aside, 0, ahead);
        GameObject& object = Context().maker->CreateMonsterAndAddToCreatures(def, at.x, at.z, true);
        return *object.Get<battle::AiCreatureBehaviour>().creature->AsMonster();
    }

    /// A plain definition of one monster skill, with the shot of the chapter files.
    config::SkillDef& SkillOf(SkillClass type) {
        config::SkillDef& def = skillDefs_.emplace_back();
        def.id = 9600 + static_cast<int>(skillDefs_.size());
        def.name = config::ConfiguredName(type);
        def.skillType = type;
        def.damage = 125;
        def.range = 20;
        def.totalTime = 1;
        def.cooldownTime = 1;
        def.attackTimeStamps = {0.5f};
        def.missileDef =
            *GameRegister::Get<config::ConfigRepository>().GetCreatureDef(102)->skillDefs.front()->missileDef;
        return def;
    }

    /// The monster's only skill from now on, started as its AI would.
    static battle::CreatureSkill& Give(battle::AiCreature& monster, const config::SkillDef& def, bool start = true) {
        battle::Skills made{battle::MakeSkillInstance(def, monster)};
        monster.SetSkills(made);
        monster.SelectSkill(0);
        if (start) dynamic_cast<battle::AiCreatureBehaviour&>(*monster.behaviour).StartCurrentSkill();
        return *monster.currentSkill;
    }

    static battle::AiCreatureBehaviour& BodyOf(const battle::Creature& creature) {
        return dynamic_cast<battle::AiCreatureBehaviour&>(*creature.behaviour);
    }

    /// Runs frame by frame, noting each missile the first time a frame shows it.
    void Watch(double seconds) {
        const double end = Time::RealTime() + seconds;
        while (Time::RealTime() < end) {
            driver.RunFrame();
            ++frame_;
            for (battle::MissileBehaviour* behaviour : Scene::FindAllComponents<battle::MissileBehaviour>()) {
                const battle::Missile* missile = behaviour->missile;
                if (missile == nullptr || !behaviour->IsEnabled() || seen_.contains(missile->id)) continue;
                seen_[missile->id] = {.id = missile->id,
                                      .frame = frame_,
                                      .at = behaviour->Node().Position(),
                                      .direction = battle::ToVector3(missile->direction),
                                      .ownerIsHero = missile->ownerIsHero};
            }
        }
    }

    /// The volleys seen after a frame, each the missiles that one frame brought, in the order they were made.
    std::vector<std::vector<Sighting>> Volleys(bool hero, int after = 0) const {
        std::map<int, std::vector<Sighting>> byFrame;
        for (const auto& [id, sighting] : seen_) {
            if (sighting.ownerIsHero == hero && sighting.frame > after) byFrame[sighting.frame].push_back(sighting);
        }
        std::vector<std::vector<Sighting>> volleys;
        for (auto& [frame, volley] : byFrame) volleys.push_back(std::move(volley));
        return volleys;
    }

    static void Take(config::AbilityType ability) {
        GameRegister::Get<battle::AdventureAbilitiesController>().OnAbilitySelected(ability, true);
    }

    /// The hero with a leap of the chapter files and a short weapon, so that it leaps at monsters a few steps away.
    battle::HeroLeapSkill& GiveLeap() {
        Hero().weapon->SetRange(kMeleeRange);
        auto leap = std::dynamic_pointer_cast<battle::PeriodicSkill>(battle::MakeSkillInstance(kLeapSkill, Hero()));
        Hero().passiveSkills.push_back(leap);
        return dynamic_cast<battle::HeroLeapSkill&>(*leap);
    }

    /// How far short of the target the leap comes down.
    static float ApproachRange(const battle::Creature& target) { return kMeleeRange + target.radius - 0.8f; }

    static constexpr int kLeapSkill = 8901;
    static constexpr float kMeleeRange = 1.5f;

    std::map<int, Sighting> seen_;
    int frame_ = 0;
    Lifetime listening_;

private:
    std::deque<config::CreatureDef> defs_;
    std::deque<config::SkillDef> skillDefs_;
};

/// Where a boomerang flew until it was gone, frame by frame.
struct BoomerangFlight {
    std::vector<Vector3> path;
    bool back = false;  ///< Gone before its time was up.
};

// The hero's boomerang comes back to the hero who threw it, steering after a hero who steps aside while it is on its
// way back, and it keeps to the room all the while; a wall across its way back stops it as it stops any shot.
TEST_F(LiveMissilesTest, ABoomerangComesBackToAHeroWhoStepsAsideAndAWallStopsIt) {
    constexpr int kBoomerang = 8300;
    constexpr double kFlight = 5;  // seconds: more than a throw there and back
    Hero().weapon = std::dynamic_pointer_cast<battle::WeaponSkill>(battle::MakeSkillInstance(kBoomerang, Hero()));
    ASSERT_TRUE(Hero().weapon);
    Take(config::AbilityType::Pierce);  // As the run gives it with this weapon: it flies on through the monster.
    const Bounds room = Room();
    // The first picture brings a window, which takes the keys' state with it.
    Run("shot boomerang_start.png");
    Still(102, 5);
    const auto thrown = [&] {
        Ref<battle::MissileBehaviour> found;
        EXPECT_TRUE(driver.RunUntil(
            [&] {
                for (battle::MissileBehaviour* behaviour : Scene::FindAllComponents<battle::MissileBehaviour>()) {
                    if (behaviour->missile && behaviour->IsReturning() &&
                        behaviour->missile->def.prefab == "HeroBoomerang")
                        found = Leased(*behaviour);
                }
                return bool(found);
            },
            kFlight))
            << "a boomerang on its way back";
        return found;
    };
    // A pooled missile's lease ends as it goes back to its pool.
    const auto follow = [&](const Ref<battle::MissileBehaviour>& boomerang, const std::function<void()>& eachFrame) {
        BoomerangFlight flight;
        const double end = Time::GameTime() + kFlight;
        while (boomerang && Time::GameTime() < end) {
            flight.path.push_back(boomerang->Node().Position());
            eachFrame();
            driver.RunFrame();
        }
        flight.back = !boomerang;
        return flight;
    };

    const Ref<battle::MissileBehaviour> first = thrown();
    ASSERT_TRUE(first);
    // The hero steps aside and forward, by the keys, and keeps running while the boomerang flies back.
    const Vector3 heroAtReturn = Player().Position();
    const Key aside = heroAtReturn.x > room.Center().x ? Key::Left : Key::Right;
    Input::Push(KeyEvent{aside, true});
    Input::Push(KeyEvent{Key::Up, true});
    int frames = 0;
    const BoomerangFlight flight = follow(first, [&] {
        if (++frames == 8) Run("shot boomerang_back.png");
    });
    Input::Push(KeyEvent{aside, false});
    Input::Push(KeyEvent{Key::Up, false});
    ASSERT_TRUE(flight.back);
    EXPECT_GT(GroundDistance(heroAtReturn, Player().Position()), 1.5f) << "the hero has stepped aside";
    // It ends within a metre and a half of the hero, seen a frame before.
    EXPECT_LT(GroundDistance(flight.path.back(), Player().Position()), 1.8f) << "it came back to the hero";
    for (const Vector3& at : flight.path) {
        EXPECT_TRUE(room.min.x - 0.5f < at.x && at.x < room.max.x + 0.5f && room.min.z - 0.5f < at.z &&
                    at.z < room.max.z + 0.5f)
            << "out of the room at " << at.x << ", " << at.z;
    }
    driver.RunFor(0.5);

    const Ref<battle::MissileBehaviour> second = thrown();
    ASSERT_TRUE(second);
    const Vector3 from = second->Node().Position();
    const Vector3 hero = Player().Position();
    const float wallZ = (from.z + hero.z) / 2;
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(battle::Layers::kWall);
    wall.SetPosition({(from.x + hero.x) / 2, 0, wallZ});
    wall.Add<BoxCollider>(Vector3(room.Size().x, 2, 0.4f), Vector3(0, 1, 0));
    const BoomerangFlight stopped = follow(second, [] {});
    EXPECT_TRUE(stopped.back);
    for (const Vector3& at : stopped.path) EXPECT_GT(at.z, wallZ - 0.6f) << "it flew on through the wall";
    wall.Destroy();
}

TEST_F(LiveMissilesTest, TheFrontShotsTwoMissilesLeaveSideBySide) {
    Take(config::AbilityType::FrontShot);
    Still(102, 4);
    Watch(3);
    const auto volleys = Volleys(true, 1);  // the first frame also shows what was already in the air
    ASSERT_GE(volleys.size(), 2u) << "the hero shoots at the monster";
    for (const std::vector<Sighting>& pair : volleys) {
        ASSERT_EQ(pair.size(), 2u);
        const Vector3 apart = pair[1].at - pair[0].at;
        const Vector3 ahead = glm::normalize(Vector3(pair[0].direction.x, 0, pair[0].direction.z));
        EXPECT_NEAR(glm::length(Vector2(apart.x, apart.z)), 0.6f, 0.02f) << "0.3 either side of the line of fire";
        EXPECT_NEAR(glm::dot(apart, ahead), 0, 0.02f) << "abreast";
        EXPECT_NEAR(TurnBetween(pair[0].direction, pair[1].direction), 0, 0.01f) << "and parallel";
    }
}

TEST_F(LiveMissilesTest, ARowSetsOffAheadOfTheMuzzleSpreadAbreastAndItsSpreadCarriesOn) {
    battle::AiCreature& rower = Still(102, 5, 2);
    config::SkillDef& row = SkillOf(SkillClass::MissileRowSkill);
    row.customParams.Set("sideShots", 2);
    row.customParams.Set("shotsOffset", 0.7);
    row.customParams.Set("spawnOffset", 1.0);
    Give(rower, row);
    Watch(1.2);
    const Vector3 muzzle = BodyOf(rower).Node().Position();
    std::vector<std::vector<Sighting>> rows = Volleys(false);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 5u);
    const Vector3 ahead = glm::normalize(Vector3(rows[0][0].direction.x, 0, rows[0][0].direction.z));
    const Vector3 side(ahead.z, 0, -ahead.x);
    std::vector<float> across;
    for (const Sighting& shot : rows[0]) {
        EXPECT_NEAR(TurnBetween(shot.direction, ahead), 0, 0.01f) << "one direction for the whole row";
        // Seen a frame after it was made, it may have flown a step.
        EXPECT_NEAR(glm::dot(shot.at - muzzle, ahead), 1.0f, 0.15f) << "spawnOffset ahead of the muzzle";
        across.push_back(glm::dot(shot.at - muzzle, side));
    }
    std::ranges::sort(across);
    for (size_t i = 0; i < across.size(); ++i) EXPECT_NEAR(across[i], 0.7f * (static_cast<float>(i) - 2), 0.02f);

    // With a spread, each missile turns on from where the one before it pointed.
    constexpr float kSpread = 10;
    row.customParams.Set("spread", static_cast<double>(kSpread));
    row.customParams.Set("sideShots", 4);
    row.customParams.Set("shotsOffset", 0.0);
    row.cooldownTime = 0.1f;
    const int firstRowsSeen = frame_;
    Give(rower, row);
    Watch(6);
    rows = Volleys(false, firstRowsSeen);
    ASSERT_GE(rows.size(), 3u);
    float widest = 0;
    for (const std::vector<Sighting>& volley : rows) {
        ASSERT_EQ(volley.size(), 9u);
        const Vector3 aim = Player().Position() - muzzle;
        for (size_t i = 0; i < volley.size(); ++i) {
            const Vector3 before = i == 0 ? aim : volley[i - 1].direction;
            EXPECT_LE(std::abs(TurnBetween(before, volley[i].direction)), kSpread / 2 + 0.01f);
            widest = std::max(widest, std::abs(TurnBetween(aim, volley[i].direction)));
        }
    }
    EXPECT_GT(widest, kSpread / 2) << "turns add up along a row";
}

TEST_F(LiveMissilesTest, PhantomBladesHoverScatteredAroundTheHeroSpinningThenFlyAtTheNearestMonster) {
    Take(config::AbilityType::PhantomWeapon);
    std::vector<Ref<battle::MissileBehaviour>> blades;
    std::vector<Vector3> placed;
    std::vector<Vector3> heroAt;
    int bladeHits = 0;
    // Heard after the blades' own skill, so that the blade of each hit is there.
    Hero().OnHit.Subscribe(
        listening_, [&](battle::Hero&, battle::Creature&, const battle::DamageInstance& hit, battle::DamageModifiers&) {
            if (dynamic_cast<const battle::PhantomWeaponSkill*>(hit.sourceSkill)) ++bladeHits;
            for (battle::MissileBehaviour* behaviour : Scene::FindAllComponents<battle::MissileBehaviour>()) {
                if (behaviour->missile == nullptr || behaviour->missile->def.prefab != "PhantomBlade") continue;
                if (std::ranges::find(blades, behaviour) != blades.end()) continue;
                blades.emplace_back(Leased(*behaviour));
                placed.push_back(behaviour->Node().Position());
                heroAt.push_back(Player().Position());
            }
        });
    const battle::AiCreature& monster = Still(102, 4);
    ASSERT_TRUE(driver.RunUntil([&] { return !blades.empty(); }, 5)) << "a blade for a hit";
    EXPECT_FLOAT_EQ(placed[0].y, 0.8f) << "at its hovering height";
    EXPECT_LE(GroundDistance(placed[0], heroAt[0]), 2.01f) << "within two metres of the hero";
    GameObject& blade = blades.front()->Node();
    const Vector3 facing = blade.Forward();
    driver.RunFor(0.25);
    EXPECT_GT(std::abs(TurnBetween(facing, blade.Forward())), 30) << "it spins while it waits";
    EXPECT_NEAR(blade.Up().y, 1, 1e-3f) << "about the vertical";
    driver.RunFor(0.42);
    ASSERT_TRUE(blades.front()) << "still in flight";
    const Vector3 toMonster = BodyOf(monster).Node().Position() - blade.Position();
    EXPECT_GT(glm::dot(blade.Forward(), glm::normalize(Vector3(toMonster.x, 0, toMonster.z))), 0.98f)
        << "its spin ends, and it faces the monster it flies at";

    ASSERT_TRUE(driver.RunUntil([&] { return blades.size() >= 3; }, 10)) << "more hits, more blades";
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FLOAT_EQ(placed[i].y, 0.8f);
        EXPECT_LE(GroundDistance(placed[i], heroAt[i]), 2.01f);
    }
    const auto offset = [&](size_t i) { return placed[i] - heroAt[i]; };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(size_t{1}, placed.size()), [&](size_t i) {
        return GroundDistance(offset(i), offset(0)) > 0.05f;
    })) << "each somewhere else around the hero";
    driver.RunFor(1.5);
    EXPECT_GE(bladeHits, 2) << "they strike the monster they fly at";
}

TEST_F(LiveMissilesTest, ProjectilesOfAZoneLeaveFromTheZone) {
    battle::AiCreature& thrower = Still(102, 5);
    config::SkillDef& zones = SkillOf(SkillClass::DamageZoneSkill);
    zones.customParams.Set("prefabName", "HeroMeteor");  // a zone that strikes after a moment
    zones.customParams.Set("oneOnTarget", true);
    zones.customParams.Set("projectilesOnTrigger", 4);
    Give(thrower, zones);
    const Vector3 target = Player().Position();
    Watch(2);
    std::vector<std::vector<Sighting>> volleys = Volleys(false);
    ASSERT_EQ(volleys.size(), 1u);
    ASSERT_EQ(volleys[0].size(), 4u);
    for (const Sighting& shot : volleys[0]) {
        EXPECT_LT(GroundDistance(shot.at, target), 0.5f) << "from the zone on the hero";
        EXPECT_GT(GroundDistance(shot.at, BodyOf(thrower).Node().Position()), 4) << "not from the monster";
    }
}

TEST_F(LiveMissilesTest, ALeapComesDownAroundAWallShortOfItsTarget) {
    constexpr float kWallAhead = 1.5f;       // metres: open ground before the level's own obstacles
    constexpr float kWallHalfDepth = 0.25f;  // metres
    battle::HeroLeapSkill& leap = GiveLeap();
    const Vector3 from = Player().Position();
    // A wall between the hero and the monster that is shorter on the right, so that the walk goes round there, and the
    // monster a little to the left, so that a landing on the straight line would lie left of the hero.
    GameObject& wall = GameObject::Create("Wall");
    wall.SetPosition(from + Vector3(-1, 0, kWallAhead));
    wall.Add<NavMeshObstacle>(Vector3(4, 1, 2 * kWallHalfDepth));
    battle::AiCreature& target = Still(102, 3, -0.5f);
    driver.RunFor(0.2);
    const Vector3 at = BodyOf(target).Node().Position();
    const auto path = NavMesh::CalculatePath(from, at);
    ASSERT_GE(path.corners.size(), 3u) << "the way bends round the wall";
    const Vector3 straight = at - glm::normalize(at - from) * ApproachRange(target);
    ASSERT_LT(straight.x, from.x + 0.3f) << "the straight line lies on the side the way goes round";

    Hero().target = &target;
    leap.Start();
    driver.RunFor(0.8);
    const Vector3 landed = Player().Position();
    EXPECT_NEAR(GroundDistance(landed, at), ApproachRange(target), 0.05f) << "short of the monster by its reach";
    EXPECT_GT(landed.z, from.z + kWallAhead + kWallHalfDepth) << "past the wall";
    EXPECT_GT(landed.x, from.x + 0.3f) << "on the side the way goes round, not on the straight line";
    EXPECT_FALSE(Hero().immune) << "the leap has ended";
}

TEST_F(LiveMissilesTest, ALeapAtAChasingMonsterLandsWhereItRunsTo) {
    battle::HeroLeapSkill& leap = GiveLeap();
    battle::AiCreature& chaser = Spawn(101, 6, 2);  // a jelly, which runs at the hero
    const battle::Navigation* navigation = BodyOf(chaser).GetNavigation();
    ASSERT_TRUE(driver.RunUntil([&] { return navigation->GetDirection().has_value(); }, 2));
    driver.RunFor(0.3);
    const Vector3 at = BodyOf(chaser).Node().Position();
    const Vector3 heading = *navigation->GetDirection();
    ASSERT_GT(glm::length(heading), 1) << "on its way";

    Hero().target = &chaser;
    leap.Start();
    driver.RunFor(0.8);
    const Vector3 landed = Player().Position();
    const Vector3 ahead = at + Vector3(heading.x, 0, heading.z) * 0.5f;
    EXPECT_NEAR(GroundDistance(landed, ahead), ApproachRange(chaser), 0.05f) << "short of where it will be";
    EXPECT_GT(GroundDistance(landed, at), ApproachRange(chaser) + 0.4f) << "not of where it was";
}

TEST_F(LiveMissilesTest, AMonstersJumpFollowsItsEaseAndLandsItsDistanceAwayWithItsWalkingOff) {
    battle::AiCreature& jumper = Still(101, 4);
    config::SkillDef& jump = SkillOf(SkillClass::JumpSkill);
    jump.attackTimeStamps = {0.1f};
    jump.customParams.Set("height", 1.5);
    jump.customParams.Set("duration", 0.6);
    jump.customParams.Set("ease", "InQuad");
    jump.customParams.Set("jumpDistance", 2.5);
    battle::AiCreatureBehaviour& body = BodyOf(jumper);
    NavMeshAgent& agent = *body.navMeshAgent;
    Give(jumper, jump);
    ASSERT_TRUE(driver.RunUntil([&] { return !agent.IsEnabled(); }, 1)) << "its walking stops as it jumps";
    const Vector3 from = body.Node().Position();
    const double start = Time::RealTime();
    float highest = 0;
    std::optional<Vector3> halfway;
    while (!agent.IsEnabled() && Time::RealTime() - start < 2) {
        driver.RunFrame();
        highest = std::max(highest, body.Node().Position().y);
        if (!halfway && Time::RealTime() - start >= 0.3) halfway = body.Node().Position();
    }
    ASSERT_TRUE(agent.IsEnabled()) << "and walks again once it lands";
    const Vector3 landed = body.Node().Position();
    EXPECT_NEAR(Time::RealTime() - start, 0.6, 0.05);
    EXPECT_GT(highest, 1) << "an arc";
    EXPECT_NEAR(landed.y, 0, 1e-3f);
    EXPECT_LE(GroundDistance(landed, from), 2.51f);
    EXPECT_GT(GroundDistance(landed, from), 1) << "its own distance, not the whole way";
    EXPECT_GT(GroundDistance(landed, Player().Position()), 1);
    ASSERT_TRUE(halfway);
    EXPECT_LT(GroundDistance(*halfway, from), 0.4f * GroundDistance(landed, from)) << "slow at first";
    EXPECT_NEAR(jumper.pos.x, landed.x, 1e-3);
}

TEST_F(LiveMissilesTest, AStunHaltsAMonstersIdleSkill) {
    battle::AiCreature& summoner = Still(102, 5);
    config::SkillDef& summon = SkillOf(SkillClass::SummonSkill);
    summon.customParams.Set("creatureIds", config::CfgList{int64_t{101}});
    summon.customParams.Set("count", 2);
    summon.cooldownTime = 30;
    battle::CreatureSkill& skill = Give(summoner, summon, false);
    skill.SetOnCooldown();  // so that its AI leaves it idle
    driver.RunFor(0.5);
    ASSERT_FALSE(skill.IsActive());
    const size_t before = Context().currentGame->GetCreatures().size();
    summoner.effects.Add(std::make_shared<battle::StunEffect>(1));
    driver.RunFrame();
    EXPECT_EQ(Context().currentGame->GetCreatures().size(), before + 2) << "halting it calls its minions";
    EXPECT_FALSE(skill.IsActive());
}

TEST_F(LiveMissilesTest, ABreathLetsGoOfItsZoneOnceTheZoneHasGoneBackToItsPool) {
    battle::AiCreature& breather = Still(102, 3);
    config::SkillDef& breath = SkillOf(SkillClass::BreathSkill);
    breath.missileDef->prefab = "FireBreath";
    breath.customParams.Set("followBarrelPoint", true);
    breath.totalTime = 2;
    Give(breather, breath);
    battle::ZoneBehaviour* zone = nullptr;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            for (auto* found : Scene::FindAllComponents<battle::DamageZone>()) {
                if (found->IsEnabled() && found->Node().Name().find("FireBreath") != std::string::npos) zone = found;
            }
            return zone != nullptr;
        },
        1.5));
    zone->ReturnObject();
    // The same pooled zone, taken again for somewhere else.
    const battle::DVector3 elsewhere = Hero().pos + battle::DVector3(-2, 0, 0);
    const Ref<battle::LaidZone> again = GameRegister::Get<battle::ZoneMaker>().CreateZone("FireBreath", elsewhere);
    ASSERT_EQ(again.Get(), zone);
    driver.RunFor(2);
    EXPECT_TRUE(zone->Node().IsActiveInHierarchy()) << "the breath's end leaves it be";
    EXPECT_NEAR(GroundDistance(zone->Node().Position(), battle::ToVector3(elsewhere)), 0, 1e-3f)
        << "and the breath no longer moves it";
}

}  // namespace
}  // namespace zarn::test
