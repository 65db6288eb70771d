/*
 * Builds the start, the finish, checkpoints, ramps, hurdles, zigzag beams and the segments with
 * boost pads. Each builder places its decks and props against the kit's cursor and ends by
 * advancing it to where the last floor ends. Whatever depends on the cursor, such as the spawn
 * point, has to come before that step. Pads, checkpoints and the finish are triggers, so they
 * notice runners without blocking them.
 */
#include "content/figures/effects.h"
#include "content/race/race_props.h"
#include "content/race/segments.h"
#include "engine/core/localization.h"
#include "engine/render/text_renderer.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/zones.h"

namespace zarn::content {
namespace {

using namespace runner;

constexpr float kWidth = CourseKit::kTrackWidth;
constexpr float kMarkHeight = 0.03f;
constexpr Color kInk = Color::Hex(0x3A3163);
constexpr Color kSpringColor = Color::Hex(0x45E06F);
constexpr Color kDashColor = Color::Hex(0xFF9A1F);

Shape Chequers(int columns, int rows, float size) {
    Shape flag;
    // One index covers the board: with 12 columns, 13 is column 1 of row 1, an even sum, so white.
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        flag += Shape::Plane(Vector2(size), (column + row) % 2 == 0 ? kWhite : kInk)
                    .At(Centered(column, columns, size), 0, Centered(row, rows, size));
    }
    return flag;
}

Shape Flagpole(Color color, float height) {
    return Shape::Cylinder(0.07f, height, kWhite, 5).At(0, height / 2, 0) +
           Shape::Ball(0.15f, 0xFFD84D, 5).At(0, height, 0) +
           Shape::Prism({{0, -0.35f}, {1, 0}, {0, 0.35f}}, 0.05f, color).At(0, height - 0.55f, 0);
}

Shape Bunting(const Theme& theme, float width, float height) {
    constexpr int kPennants = 13;
    Shape bunting = Shape::Cylinder(0.12f, height, kWhite, 6).At(width / 2, height / 2, 0).Paired();
    // A parabola that meets the pole tops at both ends and sags by 0.8 in the middle.
    const auto hang = [&](float x) { return Vector3(x, height - 0.8f * (1 - std::pow(2 * x / width, 2.f)), 0); };
    const float spacing = width / kPennants;
    for (int i = 0; i < kPennants; ++i) {
        const float x = Centered(i, kPennants, spacing);
        const Color color = std::array{theme.hazard, theme.mover, kWhite}[i % 3];
        // A pennant is as wide as the spacing, so neighbours share a top corner and the row hangs
        // as one unbroken line.
        bunting += Shape::Prism(
                       {Vector2(hang(x - spacing / 2)), Vector2(hang(x) - kUp * 0.7f), Vector2(hang(x + spacing / 2))},
                       0.04f, color)
                       .Glowing(0.5f);
    }
    return bunting;
}

void AddBarrier(CourseKit& kit, float z, float width) {
    GameObject& barrier = kit.Fixed("Barrier", {0, 0, z});
    // The extra 0.7 covers the ends of the rails. The collider is much taller than the block and
    // reaches 5 above the floor.
    barrier.Add<MeshRenderer>(Shape::Block({width + 0.7f, 1.1f, 0.45f}, 0.14f, kit.theme.trim));
    barrier.Add<BoxCollider>(Vector3(width, 10, 0.45f));
}

template <class Zone, class... Args>
Zone& AddZone(GameObject& object, Vector3 size, Args... args) {
    // The box is centred on its object, so for one placed on the floor a height of 16 reaches 8
    // up.
    object.Add<BoxCollider>(size).SetTrigger(true);
    return object.Add<Zone>(args...);
}

JumpPad& AddPad(CourseKit& kit, Vector3 center, Vector2 size, Color color, Pattern pattern) {
    // The pad has no solid collider, so runners keep their feet on the deck below it. Block,
    // surface and trigger top out at 0.06, 0.075 and 0.1, so the surface shows and the trigger
    // stands above both.
    GameObject& pad = kit.Loose("Pad", center);
    pad.Add<MeshRenderer>(Shape::Block({size.x, 0.12f, size.y}, 0.05f, kWhite));
    const Material surface{.glow = 0.6f, .texture = PatternTexture(pattern, 0.72f), .textureScale = Vector2(0.7f)};
    AddShape(pad, "Surface", Shape::Plane(size - 0.3f, color).At(0, 0.075f, 0), MakeMaterial(surface))
        .Add<ScrollingSurface>(2.5f);
    return AddZone<JumpPad>(pad, {size.x, 0.2f, size.y});
}

}  // namespace

void BuildStart(CourseKit& kit, const Segment&) {
    constexpr float kLength = 13, kLine = 10.5f, kStartWidth = 9;
    kit.Deck({}, kLength, kStartWidth, true);
    AddBarrier(kit, 0, kStartWidth);
    kit.Decorate({0, kMarkHeight, kLine}, Shape::Plane({kStartWidth - 0.6f, 0.5f}));
    kit.Decorate({0, 0, kLine + 2}, Bunting(kit.theme, kStartWidth + 0.4f, 4.6f));
    // Needs the cursor from before the advance. It lies 7.1 into the segment, 3.4 short of the
    // line.
    kit.spawnPoint = kit.Cursor() + Vector3(0, 0, kLine - 3.4f);
    kit.Advance({0, 0, kLength});
}

void BuildFinish(CourseKit& kit, const Segment&) {
    constexpr float kLength = 19, kLine = 8, kFinishWidth = 10, kHeight = 6.4f;
    kit.Deck({}, kLength, kFinishWidth, true);
    AddBarrier(kit, kLength, kFinishWidth);
    kit.Decorate({0, kMarkHeight, kLine}, Chequers(12, 3, (kFinishWidth - 0.6f) / 12));

    const Shape post = Shape::Block({0.9f, kHeight, 0.9f}, 0.2f, kWhite).At(0, kHeight / 2, 0) +
                       Shape::Star(0.9f, 0.3f, 0xFFD84D).Glowing(0.6f).At(0, kHeight + 1.5f, 0);
    kit.Decorate(
        {0, 0, kLine},
        post.At(kFinishWidth / 2 + 0.3f, 0, 0).Paired() +
            Shape::Block({kFinishWidth + 2, 1.9f, 1.1f}, 0.3f, kit.theme.hazard).Glowing(0.4f).At(0, kHeight, 0));
    // Sits 0.05 in front of the beam's face, on the side that runners come from.
    kit.Loose("Banner", {0, kHeight, kLine - 0.6f}).Add<TextRenderer>(Localization::Translate("RaceFinish"), 1.5f);

    // The zone is 11 long and centred at 13.5, so it fills the deck from the line at 8 to the
    // barrier at 19.
    GameObject& line = kit.Loose("Finish", {0, 0, (kLine + kLength) / 2});
    auto& cheer = line.Add<ZoneEffect>();
    cheer.effect = Templates::Get(kConfettiEffect);
    AddZone<ExitZone>(line, {kFinishWidth, 16, kLength - kLine}, ExitZone::ExitZoneType::Finish);
    kit.Advance({0, 0, kLength});
}

// The zone is as flat as paint, so that a runner who jumps onto it is on the ground when it enters.
void BuildCheckpoint(CourseKit& kit) {
    constexpr float kLength = 4.5f;
    kit.Deck({}, kLength, kWidth, true);
    AddZone<CheckpointZone>(kit.Fixed("Checkpoint", {0, 0, 2.3f}), {kWidth, 0.04f, 3});
    kit.Decorate({0, kMarkHeight, kLength / 2},
                 Shape::Star(0.9f, 0.01f, kit.theme.floor.Lighter(0.6f)).Turned(90, 0, 0));
    // The poles stand on the rails, whose tops are 0.55 above the floor; a height of 0.5 sinks
    // them in slightly.
    kit.Decorate({0, 0.5f, kLength / 2}, Flagpole(kit.theme.mover, 2.4f).At(kWidth / 2 + 0.15f, 0, 0).Paired());
    kit.Advance({0, 0, kLength});
}

void BuildRamp(CourseKit& kit, const Segment& segment) {
    const float length = segment.Number("length", 12);
    const float rise = segment.Number("rise", 3);
    // The length is measured level, not along the slope. A negative rise leads down, and the
    // cursor follows it.
    kit.Deck({}, length, segment.Number("width", kWidth), segment.Flag("rails", true), rise);
    kit.Advance({0, rise, length});
}

void BuildHurdles(CourseKit& kit, const Segment& segment) {
    const int count = segment.Count("count", 3);
    const float spacing = segment.Number("spacing", 6.5f);
    const bool staggered = segment.Flag("staggered");
    kit.Deck({}, count * spacing, kWidth, true);
    for (int i = 0; i < count; ++i) {
        // Staggered hurdles are 4.96 wide and shift 1.37 to alternating sides, which leaves about
        // 2.9 open at one edge. At full width the shift works out as 0.
        const float width = staggered ? kWidth * 0.62f : kWidth - 0.3f;
        GameObject& hurdle = kit.Fixed("Hurdle", {Alternate(i) * (kWidth - 0.3f - width) / 2, 0, (i + 0.5f) * spacing});
        hurdle.Add<MeshRenderer>(
            kit.StripedBar(width, 0.2f).At(0, 0.62f, 0) +
            Shape::Block({0.3f, 0.9f, 0.6f}, 0.08f, kit.theme.trim).At(width / 2 - 0.1f, 0.45f, 0).Paired());
        hurdle.Add<BlobShadow>(ShadowShape{.size = {width, 0.5f}, .height = 0.4f, .roundness = 0});
        // Ends level with the top of the bar, which is at 0.62 plus its radius of 0.2.
        hurdle.Add<BoxCollider>(Vector3(width, 0.82f, 0.4f), kUp * 0.41f);
        hurdle.SetTag(std::string(tags::kWall));
    }
    kit.Advance({0, 0, count * spacing});
}

void BuildZigzag(CourseKit& kit, const Segment& segment) {
    const int bends = segment.Count("bends", 2);
    const float stride = segment.Number("stride", 7);
    const float swing = segment.Number("swing", 2.6f);
    const float width = segment.Number("width", 2.6f);
    Vector3 from;
    for (int i = 0; i <= bends; ++i) {
        // There is one beam more than there are bends, and the last returns to x = 0, so that the
        // next segment begins on the middle line. With the defaults the beams end at x 2.6, -2.6
        // and 0, and at z 7, 14 and 21.
        const Vector3 to(i < bends ? Alternate(i) * swing : 0, 0, (i + 1) * stride);
        // Sunk a little, and long enough to reach under what it joins.
        GameObject& beam = kit.Fixed("Beam", (from + to) / 2.f - kUp * 0.04f);
        beam.SetForward(to - from);
        kit.Slab(beam, {width, Distance(from, to) + 1}, kit.theme.mover, Pattern::Stripes);
        if (i < bends) kit.Plaza(to, width * 0.5f + 0.7f);
        // These beams are slabs and not decks, so the route gets its points here. The default
        // leeway of 0 keeps it on the middle of the beam.
        kit.Guide(to);
        from = to;
    }
    kit.Advance(from);
}

void BuildSpring(CourseKit& kit, const Segment& segment) {
    constexpr float kRunUp = 1.5f, kPadDepth = 3.5f, kLanding = 8;
    const float rise = segment.Number("rise", 3.5f);
    const float gap = segment.Number("gap", 0);
    const float edge = kRunUp + kPadDepth + gap;
    kit.Deck({}, kRunUp + kPadDepth, kWidth, true);
    JumpPad& pad = AddPad(kit, {0, 0, kRunUp + kPadDepth / 2}, {kWidth - 0.4f, kPadDepth}, kSpringColor, Pattern::Dots);
    pad.upBoost = 7.5f;
    pad.forwardMultiplier = 1.5f;

    kit.Deck({0, rise, edge}, kLanding, kWidth, true);
    if (gap == 0) {
        // At the default rise the wall spans from -0.75 to 2.75, so it ends inside the slabs of
        // both decks and leaves no slit. Its face is 0.05 behind the upper deck's edge.
        GameObject& cliff = kit.Fixed("Cliff", {0, (rise - 1.5f) / 2, edge + 0.55f});
        const Vector3 size(kWidth, rise, 1);
        const Shape arrow = Shape::Prism({{-0.8f, -0.5f}, {0.8f, -0.5f}, {0, 0.6f}}, 0.1f).Glowing(0.6f);
        cliff.Add<MeshRenderer>(Shape::Box(size, kit.theme.trim) +
                                arrow.At(-2.4f, 0.4f, -0.5f).Repeated(3, {2.4f, 0, 0}));
        cliff.Add<BoxCollider>(size);
    }
    kit.Advance({0, rise, edge + kLanding});
}

void BuildDash(CourseKit& kit, const Segment& segment) {
    constexpr float kRunUp = 4, kLength = 20, kPadDepth = 2.2f;
    const float gap = segment.Number("gap", 0);
    const float drop = segment.Number("drop", 0);
    kit.Deck({}, kRunUp, kWidth, true);
    // Without a gap the pads are a prize for aiming well; with one, they can't be missed.
    for (const float side : gap > 0 ? std::vector{0.f} : std::vector{-1.f, 1.f}) {
        // Without a gap each pad is 2.4 wide and sits 2.2 off the middle, which leaves a lane 2
        // wide between them.
        JumpPad& pad = AddPad(kit, {side * 2.2f, 0, kRunUp - kPadDepth / 2},
                              {gap > 0 ? kWidth - 0.4f : 2.4f, kPadDepth}, kDashColor, Pattern::Chevrons);
        pad.upBoost = 1;
        pad.forwardBoost = 5;
        pad.forwardMultiplier = 2;
    }
    // The segment stays 20 long, so the gap is taken from the landing: a gap of 6 leaves 10. It
    // has to stay under 16 for a landing to remain.
    kit.Deck({0, -drop, kRunUp + gap}, kLength - kRunUp - gap, kWidth, true);
    kit.Advance({0, -drop, kLength});
}

}  // namespace zarn::content
