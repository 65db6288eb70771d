/*
 * Gives the segment builders their floors, rails, pillars and moving platforms, placed relative to
 * a cursor that moves along the course. What stays still goes into the fixed group, whose meshes
 * Bake merges at the end, and what moves or changes goes into the loose one. Decks also feed the
 * autopilot's route, which is kept in z order as it grows. A segment has to place its parts before
 * it advances the cursor, and Bake has to come after the last fixed part.
 */
#include "content/race/course_kit.h"

#include "engine/physics/pose_smoother.h"
#include "engine/render/mesh_baker.h"
#include "runner/race/character_behaviour.h"

namespace zarn::content {
namespace {

constexpr float kBevel = 0.14f;
constexpr float kBorder = 0.3f;
constexpr float kPaintHeight = 0.012f;
constexpr float kPillarLength = 20;
constexpr int kRoundSides = 24;

}  // namespace

CourseKit::CourseKit(const Course& course, GameObject& root)
    : theme(course.theme),
      route(root.Add<runner::CourseRoute>()),
      fixed_(root.AddChild("Fixed")),
      loose_(root.AddChild("Loose")),
      seeds_(course.seed) {}

void CourseKit::Advance(Vector3 offset) {
    cursor_ += offset;
    extent_.Include(cursor_);
}

GameObject& CourseKit::Fixed(std::string name, Vector3 at) {
    GameObject& object = fixed_.AddChild(std::move(name));
    object.SetLocalPosition(cursor_ + at);
    return object;
}

GameObject& CourseKit::Loose(std::string name, Vector3 at) {
    GameObject& object = loose_.AddChild(std::move(name));
    object.SetLocalPosition(cursor_ + at);
    return object;
}

runner::ActionBasedPlatform& CourseKit::Platform(std::string name, Vector3 at) {
    GameObject& object = Loose(std::move(name), at);
    object.Add<PoseSmoother>();
    return object.Add<runner::ActionBasedPlatform>();
}

void CourseKit::Decorate(Vector3 at, const Shape& shape) {
    Fixed("Decoration", at).Add<MeshRenderer>(shape);
}

void CourseKit::Slab(GameObject& object, Vector2 size, Color color, Pattern pattern) const {
    const Vector3 box(size.x, kFloorThickness, size.y);
    const Vector3 center = -kUp * kFloorThickness / 2.f;
    object.Add<BoxCollider>(box, center);
    object.Add<MeshRenderer>(Shape::Block(box, kBevel, color.Darker(0.12f)).Topped(color.Lighter(0.6f)).At(center));
    // The paving stops 0.3 short of each edge, so an 8 wide floor shows 7.4 of it inside a lighter
    // border. The small lift keeps it from flickering against the slab's top.
    AddShape(object, "Paving", Shape::Plane(size - 2 * kBorder, color).At(0, kPaintHeight, 0), Paving(pattern));
}

void CourseKit::Disc(GameObject& object, float radius, Color color) const {
    object.Add<CylinderCollider>(radius, kFloorThickness, -kUp * kFloorThickness / 2.f);
    // Pairs of distance from the axis and height, from the middle of the underside round the
    // bevelled rim to the middle of the top. Both ends lie on the axis, which closes the solid.
    const std::vector<Vector2> profile = {{0, -kFloorThickness},
                                          {radius - kBevel, -kFloorThickness},
                                          {radius, -kFloorThickness + kBevel},
                                          {radius, -kBevel},
                                          {radius - kBevel, 0},
                                          {0, 0}};
    object.Add<MeshRenderer>(Shape::Lathe(profile, color.Darker(0.12f), kRoundSides).Topped(color.Lighter(0.6f)));
    AddShape(object, "Paving", Shape::Disc(radius - kBorder, color, kRoundSides).At(0, kPaintHeight, 0),
             Paving(Pattern::Dots));
}

void CourseKit::Deck(Vector3 start, float length, float width, bool rails, float rise) {
    const Vector3 way(0, rise, length);
    GameObject& deck = Fixed("Deck", start + way / 2.f);
    deck.SetForward(way);
    // A slope is longer than its run: a length of 12 with a rise of 3 needs a slab 12.37 long to
    // reach both ends.
    const Vector2 size(width, Length(way));
    Slab(deck, size, theme.floor, rise == 0 ? Pattern::Checker : Pattern::Chevrons);
    if (rails) AddRails(deck, size);
    Pillar(start + way / 2.f);

    // Keeps the route 1.3 from the edges: a width of 8 allows 2.7 to either side, and 2.6 or less
    // allows none.
    const float leeway = std::max(0.f, width / 2 - 1.3f);
    Guide(start, leeway);
    Guide(start + way, leeway);
}

void CourseKit::Plaza(Vector3 center, float radius) {
    Disc(Fixed("Plaza", center + kUp * 3.f * kPaintHeight), radius, theme.floor);
    Pillar(center, radius / 4);
}

// A rail stops runners far higher up than it shows, so that where there is one nobody falls.
void CourseKit::AddRails(GameObject& deck, Vector2 size) const {
    constexpr float kThickness = 0.45f;
    constexpr float kGuardHeight = 6;
    for (const float side : {-1.f, 1.f}) {
        GameObject& rail = AddShape(deck, "Rail", Shape::Block({kThickness, 1.1f, size.y}, kBevel, theme.trim));
        rail.SetLocalPosition({side * (size.x + kThickness - kBevel) / 2, 0, 0});
        rail.SetTag(std::string(runner::tags::kWall));
        // Spans from the slab's underside to 5 above the floor, while the visible block shows
        // 0.55.
        rail.Add<BoxCollider>(Vector3(kThickness, kGuardHeight, size.y), kUp * (kGuardHeight / 2 - kFloorThickness));
    }
}

void CourseKit::Pillar(Vector3 at, float radius) {
    const Shape leg = Shape::Cylinder(radius, kPillarLength, theme.trim).Faded(theme.sea);
    // Puts the leg's top 0.75 below the floor's surface, inside the slab, so that no gap shows
    // between them.
    Decorate(at - kUp * (kPillarLength + kFloorThickness * 1.5f) / 2.f, leg);
}

void CourseKit::Guide(Vector3 at, float leeway) {
    const runner::CourseRoute::Waypoint point{cursor_ + at, leeway};
    // Inserting by z lets a builder add points between a deck's ends after laying the deck. An
    // equal z goes after what is there, so at a sheer step the lower deck's end stays ahead of the
    // upper deck's start.
    const auto place = std::ranges::upper_bound(route.waypoints, point.position.z, {},
                                                [](const auto& other) { return other.position.z; });
    route.waypoints.insert(place, point);
}

void CourseKit::MakeBouncy(Collider& collider, std::string_view tag, float bounciness) {
    collider.bounciness = bounciness;
    collider.Node().SetTag(std::string(tag));
}

Shape CourseKit::StripedBar(float length, float radius) const {
    // Setting the lowest bit makes the count odd, so both ends get the hazard colour: a length of
    // 7.7 gives 8, then 9 stripes. A length below 0.9 still gives one, so the divisions below
    // never divide by zero.
    const int stripes = static_cast<int>(length / 0.9f) | 1;
    Shape bar;
    for (int i = 0; i < stripes; ++i)
        bar += Shape::Cylinder(radius, length / stripes, i % 2 == 0 ? theme.hazard : kWhite)
                   .At(0, Centered(i, stripes, length / stripes), 0);
    return bar.Turned(0, 0, 90);
}

void CourseKit::Bake() {
    fixed_.Parent()->AddChild("Baked").Add<MeshBaker>().BakeChildrenOf(fixed_);
}

MaterialPtr CourseKit::Paving(Pattern pattern) const {
    // The lookup adds an empty entry that is filled on first use. Floors of one pattern share the
    // material, so a change to it shows on them all.
    MaterialPtr& paving = pavings_[pattern];
    if (!paving) paving = MakeMaterial({.texture = PatternTexture(pattern), .textureScale = Vector2(0.4f)});
    return paving;
}

Vector3 Swing(ActionCycle& action, Vector3 way, float secondsEachWay, float phase, float rest) {
    // Worked out as a movement, but the result also fits a rotation, and then the way is in
    // degrees. The way needs a length and the time must not be zero.
    MovementAction swing{{.enabled = true,
                          .cycleDuration = secondsEachWay,
                          .waitAtTheEnd = rest > 0,
                          .waitDuration = rest,
                          .direction = Normalized(way),
                          .speed = Length(way) / secondsEachWay,
                          .eased = true}};
    Vector3 covered;
    // Runs ahead to the phase before the copy, so the action carries on from there. Repeat wraps
    // the phase: -0.31 becomes 0.69, which at 1.6 seconds each way without rest is 2.2 seconds in.
    swing.Tick(Repeat(phase, 1) * 2 * (secondsEachWay + rest), covered);
    action = swing;
    return covered;
}

void Shuttle(runner::ActionBasedPlatform& platform, Vector3 way, float secondsEachWay, float phase, float rest) {
    // The action is already partway through its cycle, so the platform has to move by the same
    // amount or its path would be shifted.
    platform.Node().Translate(Swing(platform.movementAction, way, secondsEachWay, phase, rest));
}

void Spin(runner::ActionBasedPlatform& platform, Vector3 axis, float degreesPerSecond) {
    // The sign goes into the axis, so the speed is never negative: -70 about up becomes 70 about
    // down.
    platform.rotationAction = {{.enabled = true,
                                .infiniteDuration = true,
                                .direction = degreesPerSecond < 0 ? -axis : axis,
                                .speed = std::abs(degreesPerSecond)}};
}

}  // namespace zarn::content
