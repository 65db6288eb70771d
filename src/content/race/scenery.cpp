/*
 * Surrounds a finished course with low-poly scenery. The theme's scenery name picks one prop
 * function, and a Landscaper then walks along z from just before the start to well past the
 * finish, dropping islands on alternating sides and now and then a cloud or balloon. One random
 * generator feeds all its choices, so an added or removed draw changes everything placed after it.
 * The kit has to hold all segments already, as its extent, route and cursor are read throughout.
 */
#include "content/race/scenery.h"

#include "content/race/race_props.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/physics/pose_smoother.h"
#include "engine/physics/rigidbody.h"

namespace zarn::content {
namespace {

constexpr int kBark = 0x9A6A45;
constexpr float kBeyondEnds = 60;

// Each stands on the origin and is about four units tall. `tint` is one of the theme's bright colours.

Shape Tree(Color tint) {
    // The tinted fruits are moved off the axis before Around, which would otherwise put all three
    // in one place.
    return Shape::Cylinder(0.28f, 1.8f, kBark, 5).At(0, 0.9f, 0) + Shape::Ball(1.4f, 0x58C84E, 6).At(0, 2.8f, 0) +
           Shape::Ball(0.9f, 0x7ADB5A, 5).At(0.8f, 2.2f, -0.5f) +
           Shape::Ball(0.22f, tint, 4).At(0.2f, 3.1f, -1.25f).Around(3);
}

Shape Blossom(Color tint) {
    return Shape::Rod({}, {0.3f, 2.2f, 0}, 0.3f, 0.18f, kBark) +
           Shape::Ball({1.6f, 1.1f, 1.6f}, 0xFFB7D5, 6).At(0.3f, 2.9f, 0) +
           Shape::Ball(0.9f, tint.Lighter(0.6f), 5).At(-0.8f, 2.3f, -0.4f);
}

Shape Palm(Color) {
    // A frond is tilted by 22 degrees and repeated around the origin first; the whole crown then
    // moves to the trunk's tip.
    const Shape frond = Shape::Ball({0.38f, 0.1f, 1.25f}, 0x3FC75A, 4).At(0, 0, 1.1f).Turned(22, 0, 0);
    return Shape::Rod({}, {0.6f, 3.6f, 0}, 0.3f, 0.17f, 0xC8935A) +
           (frond.Around(6) + Shape::Ball(0.3f, kBark, 4).At(0, -0.25f, 0)).At(0.6f, 3.7f, 0);
}

Shape Cactus(Color tint) {
    const Shape arm = Shape::Rod({}, {0.9f, 0.15f, 0}, 0.26f, 0.26f, 0x4DB867) +
                      Shape::Capsule(0.3f, 1.4f, 0x4DB867, 5).At(0.95f, 0.6f, 0);
    // The flipped arm sits half a unit higher, so the cactus isn't symmetrical.
    return Shape::Capsule(0.48f, 3.8f, 0x4DB867, 6).At(0, 1.5f, 0) + arm.At(0, 1.2f, 0) + arm.Flipped().At(0, 1.7f, 0) +
           Shape::Ball(0.25f, tint, 4).At(0, 3.45f, 0);
}

Shape Pine(Color) {
    Shape pine = Shape::Cylinder(0.25f, 1, kBark, 5).At(0, 0.5f, 0);
    // The cones narrow from 1.4 to 1.05 to 0.7 and rise by 0.95, less than their height of 1.7, so
    // they overlap.
    for (int tier = 0; tier < 3; ++tier)
        pine += Shape::Cone(1.4f - tier * 0.35f, 1.7f, kWhite).Faded(0x2F9E7A).At(0, 1.6f + tier * 0.95f, 0);
    return pine;
}

Shape Lollipop(Color tint) {
    // The inner discs are thicker, 0.46 and 0.52 against 0.4, so the rings show on both faces.
    const Shape sweet = Shape::Cylinder(1.2f, 0.4f, tint, 10) + Shape::Cylinder(0.8f, 0.46f, kWhite, 10) +
                        Shape::Cylinder(0.42f, 0.52f, tint, 8);
    return Shape::Cylinder(0.11f, 2.6f, kWhite, 5).At(0, 1.3f, 0) + sweet.Glowing(0.3f).Turned(90, 0, 0).At(0, 3.3f, 0);
}

Shape Mushroom(Color tint) {
    return Shape::Rod({}, {0, 2.2f, 0}, 0.55f, 0.38f, 0xFFF1D6, 6) +
           Shape::Dome({1.7f, 1.3f, 1.7f}, tint).Glowing(0.3f).At(0, 2.1f, 0) +
           Shape::Ball(0.28f, kWhite, 4).Glowing().At(0, 2.95f, 1.1f).Around(4);
}

Shape Crystal(Color tint) {
    const Shape shard =
        Shape::Lathe({{0.35f, 0}, {0.62f, 2.7f}, {0, 3.9f}}, tint.Lighter(0.35f), 5).Faded(tint).Glowing(0.55f);
    return shard + shard.Scaled(0.55f).Turned(28, 0, 0).At(0, 0, 0.4f).Around(3);
}

Shape Volcano(Color) {
    // The profile's last point drops from 2.5 back to 2.3 at the axis, which hollows out the
    // crater.
    return Shape::Lathe({{1.7f, 0}, {0.65f, 2.5f}, {0, 2.3f}}, 0x6B4A5A, 7) +
           Shape::Ball({0.66f, 0.3f, 0.66f}, 0xFFB02E, 6).Glowing().At(0, 2.5f, 0) +
           Shape::Ball(0.42f, 0xC9B8C4, 5).At(0.2f, 3.4f, 0).Repeated(2, {0.35f, 0.8f, 0});
}

Shape Tower(Color tint) {
    return Shape::Cylinder(0.95f, 3, 0xF4EBDD, 7).At(0, 1.5f, 0) + Shape::Cone(1.3f, 1.9f, tint, 7).At(0, 3.95f, 0) +
           Shape::Box({0.35f, 0.6f, 1.9f}, 0x4A3F7A).At(0, 2.1f, 0);
}

Shape Blocks(Color tint) {
    return Shape::Block(Vector3(1.8f), 0.15f, tint).At(0, 0.9f, 0) +
           Shape::Block(Vector3(1.3f), 0.15f, kWhite).Turned(0, 30, 0).At(0.1f, 2.45f, 0) +
           Shape::Cone(0.85f, 1.2f, tint, 4).At(0.1f, 3.7f, 0);
}

using Prop = Shape (*)(Color);

Prop PropOf(const std::string& name) {
    static const std::map<std::string_view, Prop> kProps = {
        {"trees", Tree},        {"blossoms", Blossom},   {"palms", Palm},         {"cacti", Cactus},
        {"pines", Pine},        {"lollipops", Lollipop}, {"mushrooms", Mushroom}, {"crystals", Crystal},
        {"volcanoes", Volcano}, {"towers", Tower},       {"blocks", Blocks}};
    const auto found = kProps.find(name);
    // Thrown while the Landscaper is being constructed, so a misspelt theme fails before any
    // scenery is placed.
    if (found == kProps.end()) throw Error(Format("There is no scenery \"{0}\"", name));
    return found->second;
}

class Landscaper {
public:
    Landscaper(CourseKit& kit, float seaLevel)
        : kit_(kit), seaLevel_(seaLevel), random_(kit.NextSeed()), prop_(PropOf(kit.theme.scenery)) {}

    void Build() {
        AddSea();
        // Keeps islands off the running area: 8 units on a plain track, or 13 for an arena with a
        // radius of 10.
        const float clearance = std::max(kit_.route.arenaRadius + 3, 8.f);
        const float end = kit_.Extent().max.z;
        int index = 0;
        for (float z = -8; z < end + kBeyondEnds; z += random_.NextFloat(5, 7), ++index) {
            const float side = Alternate(index);
            // Follows the route's height, so that scenery keeps level with a course that climbs.
            const Vector3 track(0, kit_.route.At(z).position.y, z);
            // Past the finish the islands close in, so that the view ends on something.
            const float near =
                z > end + clearance + 8 ? random_.NextFloat(0, 10) : clearance + random_.NextFloat(2.5f, 5);
            AddIsland(track + Vector3(side * near, random_.NextFloat(-4, -1), 0), random_.NextFloat(2.2f, 3.2f));
            // Of three steps, one adds a larger island far out and the next a cloud. Balloons come
            // at steps 5, 12, 19 and so on.
            if (index % 3 == 0)
                AddIsland(track + Vector3(side * random_.NextFloat(22, 34), random_.NextFloat(-3, 3), 0),
                          random_.NextFloat(5, 7));
            if (index % 3 == 1)
                AddCloud(track + Vector3(side * random_.NextFloat(11, 36), random_.NextFloat(8, 17), 0));
            if (index % 7 == 5)
                AddBalloon(track + Vector3(side * (clearance + random_.NextFloat(1, 4)), random_.NextFloat(5, 8), 0));
        }
    }

private:
    // The kit's calls add the cursor, so it is taken off here to let the rest of the class think
    // in world positions.
    Vector3 Place(Vector3 world) const { return world - kit_.Cursor(); }
    Color Tint() { return std::array{kit_.theme.hazard, kit_.theme.mover, kit_.theme.trim}[random_.NextInt(3)]; }

    void AddSea() {
        const Material water{.glow = 0.8f,
                             .texture = PatternTexture(Pattern::Waves, 0.92f),
                             .textureScale = Vector2(0.16f),
                             .receiveShadows = false};
        GameObject& sea = kit_.Loose("Sea", Place({0, seaLevel_, kit_.Extent().Center().z}));
        // The plane reaches 250 units past the course at both ends, beyond the camera's far clip.
        // The renderer has to be added before ScrollingSurface, which fetches it when made.
        sea.Add<MeshRenderer>(Shape::Plane({500, kit_.Extent().Size().z + 500}, kit_.theme.sea), MakeMaterial(water));
        sea.Add<ScrollingSurface>(-0.8f);
    }

    void AddIsland(Vector3 top, float radius) {
        // The height from the sea to the top. The rock's profile runs from -depth up, so an island
        // with its top at -2 over a sea at -9 is 7 tall and its foot meets the water.
        const float depth = top.y - seaLevel_;
        const Color rock = Lerp(kit_.theme.land, Color::Hex(0xE8B98A), 0.65f);
        Shape island =
            Shape::Lathe({{radius * 0.95f, -depth}, {radius * 0.7f, -depth * 0.45f}, {radius * 0.9f, -0.5f}}, rock, 7)
                .Faded(rock.Darker(0.25f)) +
            Shape::Lathe({{radius * 0.9f, -0.6f}, {radius * 1.05f, -0.35f}, {radius * 0.92f, 0}, {0, 0}},
                         kit_.theme.land, 7) +
            Shape::Disc(radius * 1.25f, kit_.theme.sea.Lighter(0.55f), 9).Glowing().At(0, 0.08f - depth, 0);
        // Turned before the props are added, so these keep their places: the large one behind the
        // middle, the small one in front.
        island = island.Turned(0, random_.NextFloat(360), 0);
        // Props are about four units tall, so a radius of 3 and a factor of 0.4 give a scale of
        // 1.2 and a height of nearly 5.
        const float scale = radius * random_.NextFloat(0.32f, 0.42f);
        island +=
            prop_(Tint()).Scaled(scale).Turned(0, random_.NextFloat(-35, 35), 0).At(-radius * 0.15f, 0, radius * 0.2f);
        if (random_.NextBool()) island += prop_(Tint()).Scaled(scale * 0.5f).At(radius * 0.45f, 0, -radius * 0.4f);
        kit_.Decorate(Place(top), island);
    }

    void AddCloud(Vector3 center) {
        const Shape puff = Shape::Ball({1.3f, 0.9f, 1.1f}, kit_.theme.horizon.Lighter(0.85f), 6);
        const Shape cloud = puff.Scaled(1.4f) + puff.At(1.8f, -0.3f, 0).Paired();
        kit_.Decorate(Place(center), cloud.Scaled(random_.NextFloat(1, 1.8f)).Glowing(0.7f));
    }

    void AddBalloon(Vector3 center) {
        // A separate object, since it moves. The random last argument to Swing keeps the balloons
        // from bobbing in step.
        GameObject& balloon = kit_.Loose("Balloon", Place(center));
        balloon.Add<MeshRenderer>(
            Shape::Lathe({{0.35f, -1.5f}, {1.25f, -0.2f}, {1.35f, 0.5f}, {0.9f, 1.3f}, {0, 1.6f}}, kit_.theme.hazard)
                .Faded(kit_.theme.mover) +
            Shape::Rod({0.3f, -1.5f, 0}, {0.25f, -2.1f, 0}, 0.03f, 0.03f, kWhite, 3).Paired() +
            Shape::Box({0.6f, 0.45f, 0.6f}, kBark).At(0, -2.3f, 0));
        balloon.Add<Rigidbody>(BodyType::Kinematic);
        balloon.Add<PoseSmoother>();
        Swing(balloon.Add<runner::ActionBasedActor>().movementAction, kUp * 1.5f, 3, random_.NextFloat());
    }

    CourseKit& kit_;
    float seaLevel_;
    Random random_;
    Prop prop_;
};

}  // namespace

void BuildScenery(CourseKit& kit, float seaLevel) {
    Landscaper(kit, seaLevel).Build();
}

}  // namespace zarn::content
