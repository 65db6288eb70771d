/*
 * Builds the segments whose obstacles bounce, swing, spin, push or roll. Each builder lays its
 * deck first, sets out the obstacles along it and advances the cursor last; where there are rows,
 * they start half a spacing in. Shuttle, Swing and Spin drive most platforms through their
 * actions, while pop-up bumpers are switched by a chain and rollers are set up by a component of
 * their own. Phases, directions or starting ends differ between neighbours, so that they don't
 * move as one.
 */
#include "content/race/race_props.h"
#include "content/race/segments.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/object_chain_switcher.h"
#include "runner/race/platform_helpers.h"

namespace zarn::content {
namespace {

using namespace runner;

constexpr float kWidth = CourseKit::kTrackWidth;
constexpr float kBumperRadius = 0.65f;

// Sliding, still and pop-up bumpers all come from here. The model is a child because the wobble is
// given that child, apart from the object that holds the collider and the tag.
void MakeBumper(const CourseKit& kit, GameObject& object) {
    constexpr float kHeight = 1.5f;
    GameObject& model = AddShape(
        object, "Model",
        Shape::Cylinder(kBumperRadius - 0.12f, 1.1f, kWhite, 10).At(0, 0.55f, 0) +
            Shape::Torus(kBumperRadius - 0.12f, 0.15f, kit.theme.hazard, 10).At(0, 0.35f, 0) +
            Shape::Dome({kBumperRadius + 0.08f, 0.55f, kBumperRadius + 0.08f}, kit.theme.hazard, 10).At(0, 1, 0));
    object.Add<BlobShadow>(ShadowShape{.size = Vector2(kBumperRadius * 2.4f)});
    object.Add<Wobble>(model);
    // The capsule runs from -0.65 to 1.5. Its lower round end is sunk into the floor, so runners
    // meet an upright side at ground level.
    CourseKit::MakeBouncy(
        object.Add<CapsuleCollider>(kBumperRadius, kHeight + kBumperRadius, kUp * (kHeight - kBumperRadius) / 2.f),
        tags::kRubber, 0.9f);
}

/// Two posts and a beam across the track.
Shape Gantry(const Theme& theme, float width, float height) {
    constexpr float kFooting = 14;
    // The posts go 14 below the floor, because at the default widths they stand beside the deck
    // with nothing under them.
    return Shape::Cylinder(0.22f, height + kFooting, kWhite, 6).At(width / 2, (height - kFooting) / 2, 0).Paired() +
           Shape::Cylinder(0.16f, width, theme.trim, 6).Turned(0, 0, 90).At(0, height, 0) +
           Shape::Ball(0.4f, theme.trim, 6).At(width / 2, height, 0).Paired();
}

}  // namespace

void BuildBumpers(CourseKit& kit, const Segment& segment) {
    constexpr float kSpacing = 4.2f, kApart = 3.4f;
    const int rows = segment.Count("rows", 4);
    const float slide = segment.Number("slide", 0);
    kit.Deck({}, rows * kSpacing, kWidth, segment.Flag("rails", true));
    for (int row = 0; row < rows; ++row) {
        // Sliding rows hold two, 1.6 to either side. Still rows alternate between two and three,
        // so the gap in the middle of one row faces a bumper in the next.
        const int count = slide > 0 || row % 2 == 0 ? 2 : 3;
        for (int i = 0; i < count; ++i) {
            // Starting one slide back and travelling two centres the motion on the bumper's
            // column: with a slide of 1 the one at 1.6 moves between 0.6 and 2.6.
            ActionBasedPlatform& bumper =
                kit.Platform("Bumper", {Centered(i, count, kApart - 0.2f) - slide, 0, (row + 0.5f) * kSpacing});
            MakeBumper(kit, bumper.Node());
            // Half a round trip per row puts neighbouring rows at opposite ends.
            if (slide > 0) Shuttle(bumper, kRight * slide * 2.f, 1.5f, row * 0.5f);
        }
    }
    kit.Advance({0, 0, rows * kSpacing});
}

// In each row two bumpers hop from socket to socket, one on each half of the track.
void BuildPopUps(CourseKit& kit, const Segment& segment) {
    constexpr int kSockets = 3;
    constexpr float kSpacing = 4.2f, kApart = 1.28f;
    const int rows = segment.Count("rows", 4);
    const float seconds = segment.Number("seconds", 0.8f);
    kit.Deck({}, rows * kSpacing, kWidth, segment.Flag("rails", true));
    for (int row = 0; row < rows; ++row) {
        for (const float side : {-1.f, 1.f}) {
            // The centre is 1.92 off the middle, which puts sockets at 0.64, 1.92 and 3.2 on each
            // side, so six run evenly across the track.
            const Vector3 center(side * kSockets * kApart / 2, 0, (row + 0.5f) * kSpacing);
            auto& chain = kit.Loose("Chain", center).Add<ObjectChainSwitcher>();
            chain.cycleDuration = seconds;
            chain.invertDirectionAtTheEndChain = row % 2 == 0;
            chain.randomSelectedOnStart = true;
            // Seeds are drawn in build order, so one more draw earlier in the course changes those
            // that come after.
            chain.seed = kit.NextSeed();
            for (int i = 0; i < kSockets; ++i) {
                const Vector3 socket = center + kRight * Centered(i, kSockets, kApart);
                // Sockets are fixed decorations and not part of the chain, so they still show
                // while their bumper is away.
                kit.Decorate(socket + kUp * 0.03f,
                             Shape::Disc(kBumperRadius - 0.08f, kit.theme.floor.Darker(0.4f), 10));
                MakeBumper(kit, *chain.objs.emplace_back(kit.Loose("Bumper", socket)));
            }
        }
    }
    kit.Advance({0, 0, rows * kSpacing});
}

ActionBasedPlatform& AddSweeper(CourseKit& kit, Vector3 center, float radius, float degreesPerSecond) {
    constexpr float kBarRadius = 0.24f, kBarHeight = 0.45f, kHubRadius = 0.7f;
    ActionBasedPlatform& sweeper = kit.Platform("Sweeper", center);
    GameObject& hub = sweeper.Node();
    hub.Add<MeshRenderer>(
        Shape::Cylinder(kHubRadius, 1, kit.theme.trim, 10).At(0, 0.5f, 0) +
        Shape::Dome({kHubRadius, 0.5f, kHubRadius}, kit.theme.hazard, 10).At(0, 1, 0) +
        (kit.StripedBar(2 * radius, kBarRadius) + Shape::Ball(0.36f, kit.theme.hazard).At(radius, 0, 0).Paired())
            .At(0, kBarHeight, 0));
    hub.Add<BlobShadow>(ShadowShape{.size = {2 * radius, 0.55f}, .height = 0.3f});
    // The hub and the bar need separate objects, because a tag marks a whole object and these two
    // carry different ones.
    CourseKit::MakeBouncy(hub.Add<CapsuleCollider>(kHubRadius, 2.4f, kUp * 0.3f), tags::kRubber, 0.7f);

    GameObject& bar = hub.AddChild("Bar");
    bar.SetLocalPosition(kUp * kBarHeight);
    bar.SetLocalEulerAngles({0, 0, 90});
    // The quarter turn lays the upright capsule along x. Its length includes the round ends, so
    // their centres land at the radius, where the visible balls are.
    CourseKit::MakeBouncy(bar.Add<CapsuleCollider>(kBarRadius, 2 * (radius + kBarRadius)), tags::kTrap, 0.45f);
    Spin(sweeper, kUp, degreesPerSecond);
    return sweeper;
}

void BuildSweepers(CourseKit& kit, const Segment& segment) {
    constexpr float kRadius = 4.9f, kSpacing = 10.5f;
    const int count = segment.Count("count", 2);
    const float speed = segment.Number("speed", 70);
    const bool rails = segment.Flag("rails");
    // With rails the deck is 10.2 wide, enough to hold the 9.8 wide plazas; without them a narrow
    // deck joins one plaza to the next.
    kit.Deck({}, count * kSpacing, rails ? 2 * kRadius + 0.4f : 5, rails);
    for (int i = 0; i < count; ++i) {
        const Vector3 center(0, 0, (i + 0.5f) * kSpacing);
        kit.Plaza(center, kRadius);
        // Counting its balls, the bar reaches 4.76, just inside the plaza's edge at 4.9.
        AddSweeper(kit, center, kRadius - 0.5f, Alternate(i) * speed);
        // On the side where the bar runs away from the runner.
        kit.Guide(center - kRight * Alternate(i) * 2.3f, 0.6f);
    }
    kit.Advance({0, 0, count * kSpacing});
}

void BuildPendulums(CourseKit& kit, const Segment& segment) {
    constexpr float kSpacing = 6, kHeight = 8.6f, kArm = 7.3f, kRadius = 1.1f, kSwing = 38;
    const int count = segment.Count("count", 3);
    const float seconds = segment.Number("seconds", 1.6f);
    kit.Deck({}, count * kSpacing, segment.Number("width", 6), segment.Flag("rails"));
    const Shape shape =
        Shape::Rod({}, -kUp * kArm, 0.07f, 0.07f, kWhite) +
        (Shape::Ball(kRadius, kit.theme.hazard, 12) + Shape::Torus(kRadius - 0.03f, 0.12f, kWhite)).At(0, -kArm, 0);
    for (int i = 0; i < count; ++i) {
        const Vector3 foot(0, 0, (i + 0.5f) * kSpacing);
        kit.Decorate(foot, Gantry(kit.theme, 13, kHeight));
        // The platform's origin is at the beam, so turning it swings the ball. Arm and ball take
        // 8.4 of the height of 8.6, which leaves 0.2 above the floor at the lowest point.
        ActionBasedPlatform& pendulum = kit.Platform("Pendulum", foot + kUp * kHeight);
        GameObject& arm = pendulum.Node();
        arm.Add<MeshRenderer>(shape);
        CourseKit::MakeBouncy(arm.Add<SphereCollider>(kRadius, -kUp * kArm), tags::kTrap, 0.3f);
        // Here the way is an angle. Swing gives a part of 76 degrees, and taking off 38 centres it
        // on straight down. The first three phases wrap to 0, 0.69 and 0.38.
        arm.SetLocalEulerAngles(Swing(pendulum.rotationAction, kForward * kSwing * 2.f, seconds, i * -0.31f) -
                                kForward * kSwing);
        // The shadow hangs from the lowest point of the ball, as the arm's own origin is up at the
        // beam.
        GameObject& weight = arm.AddChild("Weight");
        weight.SetLocalPosition(-kUp * (kArm + kRadius));
        weight.Add<BlobShadow>(ShadowShape{.size = Vector2(2 * kRadius), .height = 0.2f});
    }
    kit.Advance({0, 0, count * kSpacing});
}

void BuildWindmills(CourseKit& kit, const Segment& segment) {
    constexpr float kSpacing = 7, kHeight = 4.5f;
    // A blade is 4.25 long and turns at a height of 4.5, so its tip passes 0.25 above the floor.
    constexpr Vector3 kBlade{0.9f, kHeight - 0.25f, 0.4f};
    const int count = segment.Count("count", 2);
    const int blades = segment.Count("blades", 3);
    const float speed = segment.Number("speed", 65);
    kit.Deck({}, count * kSpacing, segment.Number("width", 5.5f), segment.Flag("rails"));
    const Shape blade =
        Shape::Rod({}, kUp * 1.6f, 0.14f, 0.14f, kWhite) +
        Shape::Block({kBlade.x, kBlade.y - 1.3f, kBlade.z}, 0.14f, kit.theme.hazard).At(0, (kBlade.y + 1.3f) / 2, 0) +
        Shape::Box({kBlade.x + 0.02f, 0.45f, kBlade.z + 0.02f}).At(0, kBlade.y - 0.8f, 0);
    for (int i = 0; i < count; ++i) {
        const Vector3 foot(0, 0, (i + 0.5f) * kSpacing);
        // The gantry stands 0.5 behind the blades, which would otherwise cut through its beam.
        kit.Decorate(foot + kForward * 0.5f,
                     Gantry(kit.theme, 10, kHeight) + Shape::Ball(0.55f, kit.theme.mover).At(0, kHeight, -0.4f));
        kit.Decorate(foot + kUp * 0.03f, Shape::Plane({4.6f, 0.5f}, kit.theme.floor.Darker(0.25f)));
        ActionBasedPlatform& mill = kit.Platform("Windmill", foot + kUp * kHeight);
        for (int b = 0; b < blades; ++b) {
            GameObject& sail = AddShape(mill.Node(), "Blade", blade);
            // Three blades are 120 degrees apart, and each further mill starts 40 degrees on from
            // the one before.
            sail.SetLocalEulerAngles({0, 0, 360.f * b / blades + 40.f * i});
            // The box runs from the hub to the tip, so the thin rod stops runners over the full
            // width of the blade.
            CourseKit::MakeBouncy(sail.Add<BoxCollider>(kBlade, kUp * kBlade.y / 2.f), tags::kTrap, 0.45f);
        }
        Spin(mill, kForward, Alternate(i) * speed);
    }
    kit.Advance({0, 0, count * kSpacing});
}

void BuildPushers(CourseKit& kit, const Segment& segment) {
    constexpr float kSpacing = 5;
    constexpr Vector3 kSize{3, 1.9f, 2};
    const int count = segment.Count("count", 4);
    const float width = segment.Number("width", 7);
    const float seconds = segment.Number("seconds", 1.5f);
    kit.Deck({}, count * kSpacing, width, false);
    const Shape eye = Shape::Spot({0.3f, 0.36f}) + Shape::Spot({0.14f, 0.18f}, 0x2B2350).At(0, -0.06f, 0.01f);
    const Shape block = Shape::Block(kSize, 0.25f, kit.theme.hazard) +
                        eye.Glowing().Turned(0, 180, 0).At(0.55f, 0.2f, -kSize.z / 2 - 0.01f).Paired();
    for (int i = 0; i < count; ++i) {
        // At a width of 7 the reach is 5.6, so the middle of the block travels between -2.8 and
        // 2.8. At either end it hangs 0.8 over the edge and leaves 4.8 of the floor free. Odd ones
        // run the other way.
        const float reach = Alternate(i) * (width - kSize.x + 1.6f);
        ActionBasedPlatform& pusher = kit.Platform("Pusher", {-reach / 2, kSize.y / 2, (i + 0.5f) * kSpacing});
        pusher.Node().Add<MeshRenderer>(block);
        pusher.Node().Add<BoxCollider>(kSize);
        pusher.Node().Add<BlobShadow>(
            ShadowShape{.size = {kSize.x + 0.3f, kSize.z + 0.3f}, .roundness = 0.2f, .offset = -kUp * kSize.y / 2.f});
        pusher.Node().SetTag(std::string(tags::kWall));
        // The rest counts towards the phase: 1.5 seconds and 0.4 of rest make a round trip of 3.8,
        // so each pusher is about half a second ahead of the one before.
        Shuttle(pusher, kRight * reach, seconds, i * 0.13f, 0.4f);
    }
    kit.Advance({0, 0, count * kSpacing});
}

// Each half of the track has a roller of its own, and they start from opposite ends.
void BuildRollers(CourseKit& kit, const Segment& segment) {
    constexpr float kRadius = 0.45f, kRollerLength = kWidth / 2 - 0.15f;
    const float length = segment.Number("length", 18);
    const float speed = segment.Number("speed", 5);
    kit.Deck({}, length, kWidth, segment.Flag("rails", true));
    for (const float side : {-1.f, 1.f}) {
        const Vector3 middle(side * kWidth / 4, kRadius, length / 2);
        // Sits at the height of the roller's middle, so the painted strips have to come down by
        // the radius to lie on the floor.
        GameObject& rail = kit.Fixed("Rail", middle);
        rail.Add<MeshRenderer>(
            Shape::Plane({0.25f, length - 2}, kit.theme.floor.Darker(0.3f)).At(1.2f, 0.03f - kRadius, 0).Paired());

        ActionBasedPlatform& roller = kit.Platform("Roller", middle + kForward * side * (length / 2 - 1.2f));
        roller.movementAction.waitDuration = 0.2f;
        roller.Node().Add<MovingCylinderAutoSetup>(rail, nullptr, speed);
        roller.Node().Add<BlobShadow>(
            ShadowShape{.size = {kRollerLength, 1}, .height = 0.4f, .roundness = 0.3f, .offset = -kUp * kRadius});
        // Stripes that run round a drum look the same at every angle. The crossed boxes stick out
        // by 0.03, so the rolling can be seen.
        const Shape studs = Shape::Box({kRollerLength - 0.2f, 0.1f, 2 * kRadius + 0.06f}, kit.theme.trim);
        AddShape(roller.Node(), "Model", kit.StripedBar(kRollerLength, kRadius) + studs + studs.Turned(90, 0, 0))
            .Add<Rolling>(kRadius);
        // The collider has a child of its own, so it keeps its quarter turn while the model rolls.
        GameObject& drum = roller.Node().AddChild("Drum");
        drum.SetLocalEulerAngles({0, 0, 90});
        CourseKit::MakeBouncy(drum.Add<CapsuleCollider>(kRadius, kRollerLength), tags::kTrap, 0.4f);
    }
    kit.Advance({0, 0, length});
}

}  // namespace zarn::content
