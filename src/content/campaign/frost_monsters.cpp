/*
 * Builds the eight figures of the frost chapter out of simple solids and lists each with its body
 * radius, scale and, for two of them, a shield colour. Each builder hangs shapes on named joints,
 * which the shared motions turn by those names, and picks a gait. A joint's pivot and its shape
 * are both given in the figure's own space, so moving a part means moving both. FrostMonsters
 * builds every figure afresh on each call.
 */
#include "content/campaign/monster_figures.h"
#include "content/campaign/monster_motions.h"

namespace zarn::content {
namespace {

constexpr Paint kBone = 0xFFF0CF;
constexpr Paint kCarrot = 0xFF8A1F;
constexpr Paint kSpirit = 0x5CFFB0;

Shape Skull(const Face& head, Paint eyes) {
    // The eye lies 0.01 in front of its socket and the socket 0.01 off the bone, so that the flat
    // spots don't flicker through one another.
    const Shape socket = Shape::Spot(Vector2(0.1f), kInk, 6).At(0, 0, 0.01f) +
                         Shape::Spot(Vector2(0.045f), eyes, 5).Glowing().At(0, 0, 0.02f);
    const Shape jaw = Shape::Box({0.32f, 0.14f, 0.22f}, kBone) +
                      Shape::Spot({0.014f, 0.06f}, kInk, 4).At(-0.08f, 0, 0.115f).Repeated(3, {0.08f, 0, 0});
    // The jaw is placed by the head's radii, but its own size is fixed. For the Skeleton it lands
    // at y 0.95 - 0.6 * 0.29 = 0.776 and z 0.02 + 0.65 * 0.3 = 0.215.
    return head.Skull(kBone, 8) + head.Put(socket, 27, 18).Paired() +
           jaw.At(head.center + head.radii * Vector3(0, -0.6f, 0.65f));
}

/// A robed caster with a staff in its right hand, and no head yet.
Figure Robed(Paint robe, Paint trim, Paint orb) {
    // The staff passes by the right hand, where the arm ends at (0.48, 0.52, 0.22), so the two
    // must be moved together. The orb's lower edge, 1.25 - 0.14 = 1.11, overlaps the staff's tip
    // at 1.15.
    const Shape staff = Shape::Rod({0.5f, 0.1f, 0.25f}, {0.52f, 1.15f, 0.25f}, 0.035f, 0.045f, 0x6B3A22, 3) +
                        Shape::Ball(0.14f, orb, 5).Glowing().At(0.52f, 1.25f, 0.25f);
    return Figure()
        .Joint("Body", {0, 0.3f, 0},
               Shape::Lathe({{0.42f, 0.12f}, {0.18f, 0.75f}}, robe) + Shape::Lathe({{0.45f, 0}, {0.42f, 0.12f}}, trim))
        .Joint("Head", {0, 0.7f, 0})
        .Pair("Arm", {0.2f, 0.62f, 0}, Shape::Rod({0.18f, 0.64f, 0}, {0.48f, 0.52f, 0.22f}, 0.07f, 0.13f, robe, 4))
        .Add("RightArm", staff)
        .Moves(MonsterMotions(Gait::Float));
}

// Shared by both casters to fit the robe: its lowest point, 0.92 - 0.27 = 0.65, sinks below the
// robe's top at 0.75, so that no gap opens at the neck.
constexpr Face kRobedHead{{0, 0.92f, 0.05f}, {0.3f, 0.27f, 0.28f}};

Figure Ghost() {
    constexpr Paint kMist = 0x7DF5C8;
    constexpr Face kHead{{0, 0.25f, 0}, Vector3(0.38f)};
    return Figure()
        .Joint("Body", kHead.center,
               kHead.Skull(kMist, 9).Glowing(0.4f) + Glare(kHead, 0.11f, 24) +
                   kHead.Put(Shape::Spot({0.08f, 0.1f}, kInk, 6).At(0, 0, 0.01f), 0, -6))
        .Joint("Tail", {0, 0.1f, 0},
               Shape::Rod({0, 0.18f, -0.03f}, {0, -0.35f, -0.6f}, 0.35f, 0, kMist, 7).Smooth().Glowing(0.4f))
        .Pair("Arm", {0.3f, 0.15f, 0},
              Shape::Rod({0.28f, 0.15f, 0.05f}, {0.58f, 0.12f, 0.34f}, 0.13f, 0.02f, kMist, 4).Glowing(0.4f))
        .Moves(MonsterMotions(Gait::Float));
}

Figure Skeleton() {
    // The knob's two balls are paired around x = 0 first and moved to the hand after, which gives
    // x 0.36 and 0.48. Paired last, one of them would land at x -0.48, by the left hand.
    const Shape club = Shape::Rod({0.4f, 0.4f, 0}, {0.42f, 0.5f, 0.55f}, 0.045f, 0.045f, kBone, 3) +
                       Shape::Ball(0.08f, kBone, 4).At(0.06f, 0, 0).Paired().At(0.42f, 0.5f, 0.58f);
    Figure skeleton;
    skeleton
        .Joint("Body", {0, 0.3f, 0},
               Shape::Box({0.3f, 0.4f, 0.18f}, kInk).At(0, 0.48f, 0) +
                   Shape::Box({0.4f, 0.06f, 0.26f}, kBone).At(0, 0.34f, 0).Repeated(3, {0, 0.12f, 0}))
        .Joint("Head", {0, 0.68f, 0},
               Skull({{0, 0.95f, 0.02f}, {0.33f, 0.29f, 0.3f}}, 0xFF4757) +
                   Shape::Dome({0.32f, 0.22f, 0.3f}, 0xE0304F, 7).Turned(-28, 0, 0).At(0, 1.1f, -0.06f))
        .Pair("Arm", {0.22f, 0.6f, 0}, Shape::Rod({0.2f, 0.62f, 0}, {0.4f, 0.38f, 0.05f}, 0.05f, 0.07f, kBone, 3))
        .Add("RightArm", club);
    return AddFeet(skeleton, {0.12f, 0.32f, 0}, 0.075f, kBone).Moves(MonsterMotions(Gait::Walk));
}

Figure Witch() {
    constexpr Paint kRobe = 0x8E35D9, kSkin = 0x8FE05A;
    // The hat is turned about its own base before it is put on the head. Leaning back by 32
    // degrees lifts the front of the 0.46 brim by 0.46 * sin 32 = 0.24, away from the eyes.
    const Shape hat = Shape::Lathe({{0, 0}, {0.46f, 0}, {0.22f, 0.07f}, {0, 0.62f}}, 0x4A2394) +
                      Shape::Lathe({{0.23f, 0.06f}, {0.2f, 0.16f}}, kCarrot);
    return Robed(kRobe, kCarrot, 0xFF5FD0)
        .Add("Head", kRobedHead.Skull(kSkin, 7) + Glare(kRobedHead, 0.08f, 14) +
                         kRobedHead.Put(Thorn(0.07f, 0.2f, kSkin), 0, -6) + hat.Turned(-32, 0, 0).At(0, 1.1f, -0.08f));
}

Figure Lich() {
    // The star below sits at z 0.31, just in front of the robe, whose radius at y 0.45 is about
    // 0.29. A wider robe would bury it.
    const Shape collar = Shape::Rod({0.15f, 0.65f, -0.12f}, {0.52f, 1.2f, -0.3f}, 0.2f, 0, 0xD92B6B, 3).Paired();
    return Robed(0x2E2A6B, 0xD92B6B, kSpirit)
        .Add("Body", collar + Shape::Star(0.1f, 0.05f, kSpirit, 4).Glowing().At(0, 0.45f, 0.31f))
        .Add("Head", Skull(kRobedHead, kSpirit) + Crown(0.2f).Turned(-15, 0, 0).At(0, 1.12f, 0));
}

Figure Imp() {
    constexpr Paint kSkin = 0xF0364F;
    constexpr Face kHead{{0, 0.58f, 0}, {0.36f, 0.33f, 0.32f}};
    Figure imp;
    imp.Joint("Body", {0, 0.3f, 0},
              kHead.Skull(kSkin, 8) + Glare(kHead, 0.1f, 22, 0xFFE45C) + kHead.Put(Fangs(0.26f), 0, -10) +
                  kHead.Put(Thorn(0.09f, 0.3f, kBone), 75, 55).Paired())
        .Joint("Tail", {0, 0.4f, -0.25f},
               Shape::Rod({0, 0.4f, -0.25f}, {0, 0.6f, -0.65f}, 0.05f, 0.03f, kSkin, 3) +
                   Shape::Cone(0.11f, 0.22f, kInk, 3).At(0, 0.68f, -0.66f))
        .Pair("Wing", {0.25f, 0.65f, -0.15f},
              WebbedWing(0.45f, 0x5A1F66, kInk).Turned(0, 0, 25).At(0.25f, 0.65f, -0.15f));
    return AddFeet(imp, {0.15f, 0.32f, 0}, 0.09f, kInk).Moves(MonsterMotions(Gait::Walk));
}

Figure Penguin() {
    constexpr Paint kCoat = 0x2D3563;
    constexpr Face kBody{{0, 0.52f, 0}, {0.38f, 0.5f, 0.36f}};
    // The belly reaches z 0.19 + 0.2 = 0.39, past the coat's 0.35 at that height, and so shows as
    // a white patch.
    return Figure()
        .Joint("Body", {0, 0.2f, 0},
               kBody.Skull(kCoat, 8) + Shape::Ball({0.28f, 0.3f, 0.2f}, 0xFFFFFF, 7).Smooth().At(0, 0.38f, 0.19f) +
                   Glare(kBody, 0.09f, 32) + kBody.Put(Thorn(0.12f, 0.22f, kCarrot), 0, 14) +
                   kBody.Put(Thorn(0.07f, 0.3f, 0xFFD21F), 75, 48).Paired())
        .Pair("Arm", {0.32f, 0.62f, 0}, Shape::Rod({0.3f, 0.62f, 0}, {0.62f, 0.28f, 0}, 0.13f, 0.02f, kCoat, 4))
        .Pair("Leg", {0.16f, 0.15f, 0}, Shape::Dome({0.13f, 0.08f, 0.22f}, kCarrot, 5).At(0.17f, 0, 0.16f))
        .Moves(MonsterMotions(Gait::Walk));
}

Figure Snowman() {
    constexpr Face kHead{{0, 0.92f, 0.04f}, Vector3(0.3f)};
    const Shape hat = Shape::Cylinder(0.28f, 0.04f, kInk, 7) + Shape::Cylinder(0.18f, 0.3f, kInk, 7).At(0, 0.15f, 0);
    return Figure()
        .Joint("Body", {},
               Shape::Ball({0.46f, 0.4f, 0.46f}).Smooth().At(0, 0.36f, 0) +
                   Shape::Cylinder(0.33f, 0.12f, 0xF0364F, 7).At(0, 0.7f, 0.02f) +
                   Shape::Box({0.14f, 0.32f, 0.05f}, 0xF0364F).Turned(-25, 0, 0).At(0.16f, 0.55f, 0.39f))
        .Joint("Head", {0, 0.7f, 0},
               kHead.Skull(0xFFFFFF, 8) + Glare(kHead, 0.075f, 24, 0x6BD6FF) +
                   kHead.Put(Thorn(0.07f, 0.28f, kCarrot), 0, 2) + hat.Turned(-22, 0, 0).At(0, 1.18f, -0.06f))
        .Pair("Arm", {0.35f, 0.55f, 0}, Shape::Rod({0.35f, 0.52f, 0}, {0.8f, 0.75f, 0.05f}, 0.05f, 0.03f, 0x6B3A22, 3))
        .Moves(MonsterMotions(Gait::Hop));
}

Figure Yeti() {
    constexpr Paint kFur = 0xF4F7FF, kSkin = 0x3F8CE8;
    constexpr Face kBody{{0, 0.75f, 0}, {0.55f, 0.58f, 0.46f}};
    constexpr Face kMask{{0, 0.93f, 0.2f}, {0.34f, 0.3f, 0.27f}};
    const Shape tuft = Thorn(0.16f, 0.22f, kFur);
    Figure yeti;
    // The mask reaches z 0.47 where the fur ends at 0.44, so the eyes and fangs go on the mask.
    // The top tuft lies on the middle line and stays out of Paired, which would double it.
    yeti.Joint("Body", {0, 0.4f, 0},
               kBody.Skull(kFur, 9) + kMask.Skull(kSkin, 8) + Glare(kMask, 0.085f, 26) +
                   kMask.Put(Fangs(0.32f), 0, -8) + kBody.Put(tuft, 0, 85) +
                   (kBody.Put(tuft, 140, 40) + kBody.Put(Thorn(0.12f, 0.42f, 0xFFB52E), 75, 52)).Paired())
        .Pair("Arm", {0.48f, 0.9f, 0},
              Shape::Rod({0.45f, 0.92f, 0}, {0.75f, 0.45f, 0.1f}, 0.17f, 0.22f, kFur, 6) +
                  Shape::Ball(0.2f, kSkin, 6).At(0.79f, 0.34f, 0.13f));
    return AddFeet(yeti, {0.25f, 0.35f, 0}, 0.2f, kSkin).Moves(MonsterMotions(Gait::Walk));
}

}  // namespace

// The radius must follow a change of scale by hand: the Yeti's body is 0.55 * 1.9 = 1.05 from
// middle to side, for a radius of 1. Without a colour, shields stays empty.
std::vector<MonsterLook> FrostMonsters() {
    return {
        {"Ghost", Ghost(), 0.4f},   {"Skeleton", Skeleton(), 0.4f, 1.1f}, {"Witch", Witch(), 0.42f, 1.1f},
        {"Imp", Imp(), 0.4f, 1.1f}, {"Penguin", Penguin(), 0.42f, 1.1f},  {"Snowman", Snowman(), 0.48f, 1.1f, 0x2F86FF},
        {"Yeti", Yeti(), 1, 1.9f},  {"Lich", Lich(), 0.9f, 2.1f, kSpirit}};
}

}  // namespace zarn::content
