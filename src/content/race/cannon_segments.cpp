/*
 * Builds the segments with cannons: a deck crossed by shots from both sides, a climb against
 * falling balls and crates, and an arena faced by a wall of cannons. AddCannon makes the barrel,
 * its motions and a MissileSpawner. The spawner is then given a trigger, either a
 * MissileAutoShooter of its own or a place in a CannonManager's list. Callers adjust the returned
 * spawner afterwards, so their settings replace the defaults of AddCannon.
 */
#include "content/figures/effects.h"
#include "content/race/race_props.h"
#include "content/race/segments.h"
#include "engine/physics/pose_smoother.h"
#include "engine/physics/rigidbody.h"
#include "runner/race/cannon_manager.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/platform_helpers.h"

namespace zarn::content {
namespace {

using namespace runner;

constexpr float kWidth = CourseKit::kTrackWidth;
// Used both for the swelling in the fire clip and for the spawner's delay. The two must agree, or
// the ball would leave before or after the barrel has finished swelling.
constexpr float kWindUp = 0.45f;
constexpr float kBallRadius = 0.7f;

// Adds what balls and crates have in common. The templates add a collider of the right form
// themselves before they call this. Continuous collision keeps a fast missile from passing through
// something thin between two physics steps.
void MakeMissile(GameObject& missile, const Shape& shape, Color color) {
    missile.SetTag(std::string(tags::kTrap));
    missile.Add<MeshRenderer>(shape);
    missile.Add<Rigidbody>().continuous = true;
    missile.Add<PoseSmoother>();
    missile.Add<MissileAutoDestroy>();
    missile.Add<PlaySoundOnDestroy>("BallPop");
    missile.Add<UprightShadow>(2 * kBallRadius);
    OnDemand(AddPuff(missile.AddChild("Pop"), color)).destroyWhenStopped = true;
}

Template BallTemplate(Color color) {
    const Shape ball =
        Shape::Ball(kBallRadius, color, 10) + Shape::Torus(kBallRadius - 0.05f, 0.1f, kWhite, 10).Turned(0, 0, 90);
    // The callback captures by value because it is stored in the spawner and runs long after this
    // function has returned. The shape is built once and reused for each missile.
    return {"Ball", [=](GameObject& missile) {
                missile.Add<SphereCollider>(kBallRadius).bounciness = 0.3f;
                MakeMissile(missile, ball, color);
            }};
}

Template CrateTemplate(Color color) {
    constexpr Vector3 kSize{1.15f};
    // The bands stand 0.015 proud of the crate's sides. One is 1.19 tall and the other 1.18, so
    // where they cross on top their faces don't coincide and flicker. The collider stays at the
    // plain 1.15.
    const Shape crate =
        Shape::Block(kSize, 0.12f, color) + Shape::Box({0.3f, 1.18f, 1.18f}) + Shape::Box({1.18f, 1.19f, 0.3f});
    return {"Crate", [=](GameObject& missile) {
                auto& box = missile.Add<BoxCollider>(kSize);
                box.bounciness = 0.3f;
                box.friction = 0.05f;
                MakeMissile(missile, crate, color);
            }};
}

/// The barrel swells before each shot, which is the runner's warning.
AnimatorControllerPtr CannonMotions() {
    constexpr float kRecoil = 0.3f;
    const auto fire = [](AnimationPose& pose, const ClipTime& time) {
        // Phase runs from 0 to 1 over 0.75 seconds. At 0.3 the time is 0.225, so the swell is half
        // done: 15% wider and 10% shorter. At 0.8 the time is 0.6, so half the kick is left and
        // the barrel sits 0.25 back.
        const float seconds = time.phase * (kWindUp + kRecoil);
        const float swell = seconds < kWindUp ? seconds / kWindUp : 0;
        const float kick = seconds < kWindUp ? 0 : 1 - (seconds - kWindUp) / kRecoil;
        // The key must match the name of the child that AddCannon creates.
        pose["Barrel"] = {.move = -kForward * kick * 0.5f,
                          .scale = {1 + swell * 0.3f, 1 + swell * 0.3f, 1 - swell * 0.2f}};
    };
    // One controller is shared by all cannons. That works because the poses depend on nothing but
    // the clip time they are given.
    static const auto kMotions = std::make_shared<const AnimatorController>(
        AnimatorController{.clips = {{.name = "Idle", .loop = true, .pose = [](AnimationPose&, const ClipTime&) {}},
                                     {.name = std::string(MissileSpawner::kFireClip),
                                      .length = kWindUp + kRecoil,
                                      .pose = fire,
                                      .next = "Idle"}}});
    return kMotions;
}

MissileSpawner& AddCannon(CourseKit& kit, Vector3 muzzle, Vector3 aim, float speed, float lifetime) {
    GameObject& cannon = kit.Loose("Cannon", muzzle);
    cannon.SetForward(aim);
    // The profile runs along +y and ends just short of the origin, so after the quarter turn the
    // barrel lies behind the muzzle and points along the cannon's forward axis. Missiles start
    // from a child at that origin.
    const Shape barrel = Shape::Lathe({{0, -2.1f}, {0.6f, -1.9f}, {0.92f, -1.3f}, {0.8f, -0.2f}}, kit.theme.trim, 10) +
                         Shape::Torus(0.78f, 0.17f, kit.theme.hazard, 10).At(0, -0.2f, 0) +
                         Shape::Disc(0.75f, 0x2B2350, 10).At(0, -0.18f, 0);
    AddShape(cannon, "Barrel", barrel.Turned(90, 0, 0));
    cannon.Add<Animator>(CannonMotions());
    OnDemand(AddPuff(cannon.AddChild("Smoke")));

    auto& spawner = cannon.Add<MissileSpawner>(cannon.AddChild("BarrelPoint"));
    spawner.missilePrefab = BallTemplate(kit.theme.hazard);
    spawner.missileSpeed = speed;
    spawner.missileLifetime = lifetime;
    spawner.animationDelay = kWindUp;
    spawner.shootSoundKey = "Cannon";
    spawner.useGravity = false;
    spawner.useRandomAngularVelocity = true;
    spawner.seed = kit.NextSeed();
    return spawner;
}

/// Level with a runner's chest, on a post of its own.
MissileSpawner& AddLevelCannon(CourseKit& kit, Vector3 foot, Vector3 aim, float speed, float lifetime) {
    // The aim must have length 1, as it also measures how far back the post stands. The muzzle is
    // 0.7 + 0.1 above the foot, so a ball that flies level clears the deck by 0.1.
    kit.Pillar(foot - aim * 1.2f + kUp, 0.55f);
    return AddCannon(kit, foot + kUp * (kBallRadius + 0.1f), aim, speed, lifetime);
}

CannonManager& AddVolleys(CourseKit& kit, float interval, int skipCount) {
    auto& volleys = kit.Loose("Volleys", {}).Add<CannonManager>();
    volleys.volleyInterval = interval;
    volleys.skipCount = skipCount;
    volleys.seed = kit.NextSeed();
    return volleys;
}

}  // namespace

void BuildCannons(CourseKit& kit, const Segment& segment) {
    constexpr float kSpacing = 4.5f;
    const int count = segment.Count("count", 4);
    const float width = segment.Number("width", 7);
    const float period = segment.Number("period", 2);
    const float speed = segment.Number("speed", 6);
    kit.Deck({}, count * kSpacing, width, false);
    for (int i = 0; i < count; ++i) {
        const float z = (i + 0.5f) * kSpacing;
        kit.Decorate({0, 0.03f, z}, Shape::Plane({width - 0.6f, 1.1f}, kit.theme.floor.Darker(0.18f)));
        // Odd and even cannons stand on opposite sides and fire inwards. By default a ball flies 6
        // * 1.5 = 9 metres, and the far edge is 7 + 0.6 = 7.6 from the muzzle. A wider deck or a
        // lower speed can make balls vanish before they have crossed.
        MissileSpawner& cannon =
            AddLevelCannon(kit, {Alternate(i) * (width / 2 + 0.6f), 0, z}, -kRight * Alternate(i), speed, 1.5f);
        auto& shooter = cannon.Node().Add<MissileAutoShooter>();
        shooter.spawnPeriod = period;
        shooter.shots = 200;
    }
    kit.Advance({0, 0, count * kSpacing});
}

// A climb against whatever the cannons over its top send tumbling down.
void BuildBarrage(CourseKit& kit, const Segment& segment) {
    constexpr int kCannons = 4;
    constexpr float kLength = 20, kHeight = 3.9f;
    const float rise = segment.Number("rise", 3);
    kit.Deck({}, kLength, kWidth, true, rise);
    CannonManager& volleys = AddVolleys(kit, segment.Number("period", 2), segment.Count("skip", 2));
    volleys.useSkipCountReduction = false;
    kit.Decorate(
        {0, rise, kLength + 0.8f},
        Shape::Cylinder(0.22f, kHeight + 0.6f, kWhite, 6).At(kWidth / 2 + 0.2f, kHeight / 2 + 0.3f, 0).Paired() +
            Shape::Cylinder(0.2f, kWidth + 0.4f, kWhite, 6).Turned(0, 0, 90).At(0, kHeight + 0.5f, 0));
    for (int i = 0; i < kCannons; ++i) {
        const Vector3 muzzle(Centered(i, kCannons, kWidth / kCannons - 0.1f), rise + kHeight, kLength);
        MissileSpawner& cannon = AddCannon(kit, muzzle, {0, -0.55f, -1}, 9, 2.5f);
        // Replaces the level, weightless flight that AddCannon sets up, since these shots have to
        // drop on the slope and tumble down it.
        cannon.useGravity = cannon.useRandomDirection = cannon.useRandomRotation = true;
        cannon.angleFluctuation = 3;
        auto& selector = cannon.Node().Add<MissileSelector>();
        // The list starts with the spawner's own ball, so two of the three choices are balls, in
        // different colours, and one is a crate.
        selector.missilePrefabs = {cannon.missilePrefab, BallTemplate(kit.theme.mover),
                                   CrateTemplate(kit.theme.hazard)};
        selector.useRandomSelect = true;
        selector.seed = kit.NextSeed();
        volleys.cannons.emplace_back(cannon);
    }
    // The cursor also moves up by the rise, so that the next segment starts level with the top of
    // the climb.
    kit.Advance({0, rise, kLength});
}

// A wall of cannons, a floor that drags from side to side, and a back row that is not always there.
void BuildCannonArena(CourseKit& kit, const Segment& segment) {
    constexpr int kCannons = 6, kBackTiles = 4;
    constexpr Vector2 kSize{12, 10};
    ActionBasedPlatform& floor = AddBelt(kit, {}, kSize, kRight * segment.Number("drag", 1), kit.theme.floor);
    floor.shipmentAction.infiniteDuration = false;
    floor.shipmentAction.cycleDuration = 2.5f;
    for (int i = 0; i < kBackTiles; ++i) {
        // Four tiles share the width of 12, so each is 3 square. Their centres lie at z = -(10 +
        // 3) / 2 = -6.5, which puts their front edge at -5, flush with the floor. Neighbours are
        // half a cycle apart, so they don't all vanish together.
        const float size = kSize.x / kBackTiles;
        AddVanishingTile(kit, {Centered(i, kBackTiles, size), 0, -(kSize.y + size) / 2}, Vector2(size), 5,
                         i % 2 * 0.5f);
    }

    CannonManager& volleys = AddVolleys(kit, segment.Number("period", 2.2f), 4);
    volleys.volleysToSkipCountReduction = 4;
    const float speed = segment.Number("speed", 7);
    for (int i = 0; i < kCannons; ++i)
        volleys.cannons.emplace_back(AddLevelCannon(
            kit, {Centered(i, kCannons, kSize.x / kCannons), 0, kSize.y / 2 + 2.5f}, -kForward, speed, 2.5f));
    // The radius follows the shorter side of the 12 by 10 floor: 10 / 2 - 0.4 = 4.6.
    MarkArena(kit, kSize.y / 2 - 0.4f);
}

}  // namespace zarn::content
