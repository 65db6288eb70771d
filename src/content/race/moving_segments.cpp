/*
 * Builds the stretches of a course that move or carry runners. A builder reads its numbers from
 * the segment, with a default for those left out, places its pieces relative to the kit's cursor
 * and sets them going through their platforms' actions. Advance comes last, because it moves the
 * cursor that the placing starts from. Neighbouring pieces mostly get opposite directions or
 * shifted phases, so that a row doesn't move as one.
 */
#include "content/race/race_props.h"
#include "content/race/segments.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/platform_helpers.h"

namespace zarn::content {
namespace {

using namespace runner;

constexpr float kWidth = CourseKit::kTrackWidth;
constexpr Color kHelpingBelt = Color::Hex(0x52DB7B);

}  // namespace

void BuildStones(CourseKit& kit, const Segment& segment) {
    const int count = segment.Count("count", 3);
    const float gap = segment.Number("gap", 2);
    const Vector2 size(segment.Number("width", 5), segment.Number("depth", 4));
    const float sway = segment.Number("sway", 0);    // Fixed, to alternate sides.
    const float slide = segment.Number("slide", 0);  // Moving, to each side.
    const float seconds = segment.Number("seconds", 2.6f);
    const float step = segment.Number("step", 0);
    for (int i = 0; i < count; ++i) {
        // A gap precedes the first stone and another follows the last. With the defaults a stone
        // takes 2 + 4 = 6 units, so the centres are at 4, 10 and 16 and the segment ends at 20.
        const Vector3 center(Alternate(i) * sway, (i + 1) * step, (i + 1) * (gap + size.y) - size.y / 2);
        kit.Guide(center, size.x / 2 - 1.4f);
        if (slide == 0) {
            kit.Slab(kit.Fixed("Stone", center), size, kit.theme.mover, Pattern::Dots);
            kit.Pillar(center, 0.5f);
            continue;
        }
        // It starts at one extreme and travels twice the slide, so that `center`, where the guide
        // lies, is the middle of its path.
        ActionBasedPlatform& stone = kit.Platform("Stone", center - kRight * slide);
        kit.Slab(stone.Node(), size, kit.theme.mover, Pattern::Stripes);
        Shuttle(stone, kRight * slide * 2.f, seconds, i * 0.3f);
    }
    kit.Advance({0, (count + 1) * step, count * (gap + size.y) + gap});
}

void BuildDiscs(CourseKit& kit, const Segment& segment) {
    const int count = segment.Count("count", 3);
    const float radius = segment.Number("radius", 3.2f);
    const float gap = segment.Number("gap", 0.6f);
    const float speed = segment.Number("speed", 45);
    for (int i = 0; i < count; ++i) {
        // With the defaults a disc takes 0.6 + 6.4 = 7 units and three end at 21.6. A fourth would
        // make 28.6, more than BuildSegments accepts.
        const Vector3 center(0, 0, (i + 1) * (gap + 2 * radius) - radius);
        ActionBasedPlatform& disc = kit.Platform("Disc", center);
        kit.Disc(disc.Node(), radius, kit.theme.mover);
        const Shape arrow = Shape::Prism({{-0.6f, -0.5f}, {0.6f, -0.5f}, {0, 0.6f}}, 0.02f).Turned(90, 0, 0);
        // The arrows' side and the spin below share one sign, so the two have to change together.
        AddShape(disc.Node(), "Arrows", arrow.At(-Alternate(i) * radius * 0.62f, 0.03f, 0).Around(4));
        Spin(disc, kUp, Alternate(i) * speed);
        kit.Pillar(center, 0.5f);
        kit.Guide(center, 0.5f);
    }
    kit.Advance({0, 0, count * (gap + 2 * radius) + gap});
}

// Two that cross, so that nobody waits long.
void BuildFerries(CourseKit& kit, const Segment& segment) {
    constexpr Vector2 kSize{3.8f, 4.5f};
    const float length = segment.Number("length", 13);
    const float rise = segment.Number("rise", 0);
    const float seconds = segment.Number("seconds", 1.9f);
    for (const int side : {0, 1}) {
        const Vector3 at{Centered(side, 2, kWidth / 2), 0, kSize.y / 2 + 0.1f};
        ActionBasedPlatform& ferry = kit.Platform("Ferry", at);
        kit.Slab(ferry.Node(), kSize, kit.theme.mover, Pattern::Chevrons);
        // Leaves 0.1 free at both ends: for a length of 13 the centre goes from 2.35 by 8.3 to
        // 10.65, so the front edge stops at 12.9.
        Shuttle(ferry, {0, rise, length - kSize.y - 0.2f}, seconds, side * 0.5f, 0.6f);
        // A lamp at the ferry's outer front corner, apart from it so that runners don't catch on it.
        GameObject& lamp = kit.Loose("FerryLamp", at);
        const float outer = (side == 0 ? -1.f : 1.f) * (kSize.x / 2 + 0.12f);
        AddShape(lamp, "Light",
                 Shape::Cylinder(0.06f, 1.1f, kit.theme.trim).At(outer, 0.45f, kSize.y / 2 - 0.2f) +
                     Shape::Ball(0.2f, kit.theme.hazard).Glowing(0.9f).At(outer, 1.1f, kSize.y / 2 - 0.2f));
        auto& follower = lamp.Add<ObjectFollower>();
        follower.disableIfNoTarget = true;
        follower.SetTarget(&ferry.Node());
    }
    kit.Guide({0, rise / 2, length / 2}, 2);
    kit.Advance({0, rise, length});
}

// The object faces the way it carries, so the chevrons and their scrolling follow from the
// velocity. That has to be non-zero and along x or z alone, as the size is only swapped to fit.
ActionBasedPlatform& AddBelt(CourseKit& kit, Vector3 center, Vector2 size, Vector3 velocity, Color color) {
    GameObject& object = kit.Loose("Belt", center);
    object.SetForward(velocity);
    // `size` is in the course's axes, but a belt along x has its forward across the track: 9 wide
    // and 4.5 deep is built as 4.5 by 9.
    kit.Slab(object, velocity.x == 0 ? size : Vector2(size.y, size.x), color, Pattern::Chevrons);
    auto& belt = object.Add<ActionBasedPlatform>();
    belt.shipmentAction = {
        {.enabled = true, .infiniteDuration = true, .direction = Normalized(velocity), .speed = Length(velocity)}};
    // Slab has to come first, since its child is found here by name. The scrolling goes on that
    // child because it moves the texture of its own node's renderer.
    GameObject& paving = *object.FindChild("Paving");
    paving.Get<MeshRenderer>().OwnMaterial().texture = PatternTexture(Pattern::Chevrons, 0.74f);
    paving.Add<ScrollingSurface>(belt);
    kit.Pillar(center, 0.5f);
    return belt;
}

// Lanes that run against the runners, and one that helps; it changes sides halfway.
void BuildBelts(CourseKit& kit, const Segment& segment) {
    constexpr int kLanes = 3;
    const float length = segment.Number("length", 18);
    const float speed = segment.Number("speed", 3);
    const Vector2 size(kWidth / kLanes, length / 2);
    for (const int half : {0, 1}) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const Vector3 center(Centered(lane, kLanes, size.x), 0, (half + 0.5f) * size.y);
            // Lane 0 helps in the first half and lane 2 in the second, so the guide crosses the
            // track midway.
            const bool helps = lane == half * (kLanes - 1);
            AddBelt(kit, center, size, kForward * (helps ? speed : -speed), helps ? kHelpingBelt : kit.theme.hazard);
            if (helps) kit.Guide(center, 0.4f);
        }
    }
    kit.Advance({0, 0, length});
}

void BuildCrossBelts(CourseKit& kit, const Segment& segment) {
    constexpr float kDepth = 4.5f;
    const int count = segment.Count("count", 4);
    const float speed = segment.Number("speed", 3.5f);
    const float width = segment.Number("width", kWidth);
    for (int i = 0; i < count; ++i)
        AddBelt(kit, {0, 0, (i + 0.5f) * kDepth}, {width, kDepth}, kRight * Alternate(i) * speed,
                i % 2 == 0 ? kit.theme.mover : kit.theme.hazard);
    kit.Advance({0, 0, count * kDepth});
}

void AddVanishingTile(CourseKit& kit, Vector3 center, Vector2 size, float seconds, float phase) {
    GameObject& object = kit.Loose("Tile", center);
    kit.Slab(object, size, kit.theme.mover, Pattern::Dots);
    auto& tile = object.Add<ActionBasedPlatform>();
    // Maps the cycle to 0 to 2: below 1 the tile starts shown, from 1 on hidden, and the fraction
    // is how much of that half is over. With 3 seconds, a phase of 0.75 gives 1.5: hidden, with
    // 1.5 seconds gone. Repeat also wraps the negative phases from BuildVanishing.
    const float halves = Repeat(phase, 1) * 2;
    tile.visibilityAction = {
        {.enabled = true, .cycleDuration = seconds, .waitAtTheEnd = false, .time = Repeat(halves, 1) * seconds},
        halves < 1};
    // Added after Slab, because it collects the tile's renderers once, when it is made.
    object.Add<VanishWarning>(tile);

    // These corner marks are placed apart from the tile, so they stay and show where it will
    // return.
    const Shape corner = Shape::Box({0.5f, 0.06f, 0.1f}).At(size.x / 2 - 0.45f, 0, size.y / 2 - 0.25f) +
                         Shape::Box({0.1f, 0.06f, 0.5f}).At(size.x / 2 - 0.25f, 0, size.y / 2 - 0.45f);
    kit.Decorate(center - kUp * 0.2f, (corner.Paired() + corner.Paired().Turned(0, 180, 0)).Glowing());
}

// The lanes take turns, and in each the change runs forward at about a runner's pace.
void BuildVanishing(CourseKit& kit, const Segment& segment) {
    constexpr float kDepth = 3.2f;
    const int rows = segment.Count("rows", 5);
    const int lanes = segment.Count("lanes", 3);
    const float seconds = segment.Number("seconds", 3);
    const float laneWidth = kWidth / lanes;
    for (int row = 0; row < rows; ++row) {
        for (int lane = 0; lane < lanes; ++lane) {
            // A full cycle lasts 2 * seconds, so a row lags the one before by 0.35 seconds. With
            // the defaults, lane 1 starts 2 seconds into being shown at row 0, and 1.3 seconds
            // into it at row 2, two lags behind.
            const float phase = static_cast<float>(lane) / lanes - row * 0.35f / (2 * seconds);
            AddVanishingTile(kit, {Centered(lane, lanes, laneWidth), 0, (row + 0.5f) * kDepth}, {laneWidth, kDepth},
                             seconds, phase);
        }
    }
    kit.Advance({0, 0, rows * kDepth});
}

void BuildLogs(CourseKit& kit, const Segment& segment) {
    constexpr int kStaves = 16;
    const int count = segment.Count("count", 2);
    const float length = segment.Number("length", 9);
    const float radius = segment.Number("radius", 3);
    const float speed = segment.Number("speed", 30);
    // The side of a regular polygon around the circle: for a radius of 3, 6 * tan(11.25 degrees)
    // is about 1.19, so 16 staves close the ring.
    const float staveWidth = 2 * radius * std::tan(kPi / kStaves);
    const auto stave = [&](Color color) {
        return Shape::Box({staveWidth, length - 0.1f, 0.3f}, color).At(0, 0, radius - 0.17f);
    };
    const Shape drum = (stave(kit.theme.mover) + stave(kWhite).Turned(0, 360.f / kStaves, 0)).Around(kStaves / 2) +
                       Shape::Cylinder(radius - 0.25f, length - 0.3f, kit.theme.trim, kStaves);
    for (int i = 0; i < count; ++i) {
        const Vector3 top(0, 0, (i + 0.5f) * length);
        // The axis lies a radius below the course, so the crest is level with it. Mesh and
        // collider are built along y, and the turn by 90 degrees lays both along the track.
        ActionBasedPlatform& log = kit.Platform("Log", top - kUp * radius);
        log.Node().SetLocalEulerAngles({90, 0, 0});
        log.Node().Add<MeshRenderer>(drum);
        log.Node().Add<CylinderCollider>(radius, length);
        Spin(log, kForward, Alternate(i) * speed);
        kit.Guide(top - kForward * (length / 2 - 0.1f));
        kit.Guide(top + kForward * (length / 2 - 0.1f));
    }
    kit.Advance({0, 0, count * length});
}

void BuildDoors(CourseKit& kit, const Segment& segment) {
    constexpr int kDoors = 3;
    constexpr float kSpacing = 7;
    constexpr Vector3 kSize{kWidth / kDoors, 2.3f, 0.6f};
    const int rows = segment.Count("rows", 2);
    const float seconds = segment.Number("seconds", 1.2f);
    kit.Deck({}, rows * kSpacing, kWidth, true);
    // The mesh is 0.08 narrower than the collider, so the doors look separate though their
    // colliders leave no gap.
    const Shape door =
        Shape::Block(kSize - Vector3(0.08f, 0, 0), 0.14f, kit.theme.hazard) + Shape::Star(0.6f, 0.7f).Glowing(0.5f);
    for (int row = 0; row < rows; ++row) {
        const float z = (row + 0.5f) * kSpacing;
        kit.Decorate({0, 0.03f, z}, Shape::Plane({kWidth - 0.3f, 0.9f}, kit.theme.floor.Darker(0.45f)));
        for (int i = 0; i < kDoors; ++i) {
            // Lowered, the centre is at 0.08 - 1.15 = -1.07 and the top just 0.08 above the deck.
            // Rising by 2.2 brings the foot to -0.02, so no slit is left beneath.
            ActionBasedPlatform& panel = kit.Platform("Door", {Centered(i, kDoors, kSize.x), 0.08f - kSize.y / 2, z});
            panel.Node().Add<MeshRenderer>(door);
            panel.Node().Add<BoxCollider>(kSize);
            panel.Node().SetTag(std::string(tags::kWall));
            Shuttle(panel, kUp * (kSize.y - 0.1f), seconds * 0.5f, Alternate(row) * i / kDoors + row * 0.2f, seconds);
        }
    }
    kit.Advance({0, 0, rows * kSpacing});
}

}  // namespace zarn::content
