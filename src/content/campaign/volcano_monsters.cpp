/*
 * Models the eight volcano monsters from simple solids and hands them over as a list. Each builder
 * hangs shapes on named joints, adds feet, paws or wings where it needs them, and gives the figure
 * its motions through Moves. Shapes are placed in the coordinates of the whole figure and not
 * relative to their joint, so a joint that moves needs its shapes moved with it. Lizard serves
 * twice, as the salamander and as the base of the dragon.
 */
#include "content/campaign/monster_figures.h"
#include "content/campaign/monster_motions.h"

namespace zarn::content {
namespace {

constexpr Paint kIvory = 0xFFF3DC;
constexpr Paint kEmber = 0xFFB02E;

// The arm's rod starts at the arm's own pivot, {0.2, 0.58, 0}, so the shoulder stays in place as
// the arm turns.
Figure Goblin() {
    constexpr Paint kSkin = 0x5FC93F, kCloth = 0x7B3FC9;
    constexpr Face kHead{{0, 0.85f, 0.03f}, {0.35f, 0.3f, 0.31f}};
    // Built around its own origin: Paired mirrors one limb into two that end at x = ±0.4, and the
    // string, 0.8 wide, joins those tips. It is placed at z = 0.36, where the arms end, so that
    // the hands at x = ±0.26 meet the string. It belongs to "Body", so swinging an arm doesn't
    // carry it along.
    const Shape bow = (Shape::Rod({0, 0, 0.2f}, {0.4f, 0, 0}, 0.05f, 0.025f, 0x6B3A22, 3).Paired() +
                       Shape::Box({0.8f, 0.02f, 0.02f}, kIvory));
    Figure goblin;
    goblin.Joint("Body", {0, 0.3f, 0}, Shape::Lathe({{0.3f, 0.2f}, {0.17f, 0.68f}}, kCloth, 7))
        .Joint("Head", {0, 0.62f, 0},
               kHead.Skull(kSkin, 8) + Glare(kHead, 0.09f, 20, 0xFFE45C) + kHead.Put(Fangs(0.2f), 0, -12) +
                   kHead.Put(Thorn(0.13f, 0.36f, kSkin), 92, 12).Paired() +
                   Shape::Rod({0, 1.03f, -0.04f}, {0, 1.42f, -0.32f}, 0.25f, 0, kCloth, 6))
        .Pair("Arm", {0.2f, 0.58f, 0}, Shape::Rod({0.2f, 0.58f, 0}, {0.26f, 0.45f, 0.36f}, 0.07f, 0.08f, kSkin, 4))
        .Add("Body", bow.At(0, 0.46f, 0.36f));
    return AddFeet(goblin, {0.13f, 0.25f, 0}, 0.1f, kSkin).Moves(MonsterMotions(Gait::Walk));
}

Figure Fusebug() {
    constexpr Face kShell{{0, 0.5f, 0}, Vector3(0.38f)};
    // Stacked upwards from the shell, whose top is at 0.5 + 0.38 = 0.88: the cap at 0.9, the cord
    // up to 1.15, the spark at 1.2. The spark is turned before it is moved; the other way round it
    // would swing about the figure's origin.
    const Shape fuse = Shape::Cylinder(0.12f, 0.14f, 0xB8BED6, 6).At(0, 0.9f, 0) +
                       Shape::Rod({0, 0.9f, 0}, {0.08f, 1.15f, -0.08f}, 0.035f, 0.035f, kIvory, 3) +
                       Shape::Star(0.17f, 0.06f, kEmber).Glowing().Turned(50, 0, 0).At(0.09f, 1.2f, -0.09f);
    Figure bug;
    bug.Joint("Body", kShell.center,
              kShell.Skull(0x3D3A5C, 10) + Glare(kShell, 0.11f, 22, 0xFF5A4A) + kShell.Put(Fangs(0.2f), 0, -8) + fuse);
    return AddFeet(bug, {0.18f, 0.22f, 0}, 0.12f, kEmber).Moves(MonsterMotions(Gait::Walk));
}

/// The body that salamanders share with their great aunt.
Figure Lizard(Paint skin, Paint crest) {
    // The head sits well forward of the body, and the muzzle and eyes are placed to match it, so
    // move them together.
    constexpr Face kHead{{0, 0.52f, 0.42f}, {0.32f, 0.27f, 0.3f}};
    // Repeated three times, each copy 0.2 further back and 0.05 lower: the plates start at z =
    // 0.1, -0.1 and -0.3 and follow the slope of the back.
    const Shape plate = Shape::Rod({0, 0.55f, 0.1f}, {0, 0.92f, -0.02f}, 0.13f, 0, crest, 3).Glowing(0.5f);
    // Paired binds to the small ball alone, which gives two nostrils on a single muzzle.
    const Shape muzzle = Shape::Ball({0.21f, 0.13f, 0.2f}, skin, 6).Smooth().At(0, 0.43f, 0.68f) +
                         Shape::Ball(0.035f, kInk, 3).At(0.08f, 0.53f, 0.77f).Paired();
    Figure lizard;
    lizard
        .Joint("Body", {0, 0.35f, 0},
               Shape::Ball({0.32f, 0.27f, 0.45f}, skin, 7).Smooth().At(0, 0.38f, -0.05f) +
                   plate.Repeated(3, {0, -0.05f, -0.2f}))
        .Joint("Head", {0, 0.45f, 0.25f}, kHead.Skull(skin, 8) + muzzle + Glare(kHead, 0.085f, 36, 0xFFF3A0))
        .Joint("Tail", {0, 0.36f, -0.4f},
               Shape::Rod({0, 0.36f, -0.35f}, {0, 0.42f, -0.9f}, 0.18f, 0.04f, skin) +
                   Shape::Cone(0.12f, 0.34f, crest, 4).Glowing().At(0, 0.55f, -0.9f));
    return AddPaws(lizard, {0.3f, 0.28f, 0.2f}, 0.11f, skin).Moves(MonsterMotions(Gait::Trot));
}

// Lizard has already set the paws and the trot, so this only adds to its result. The horns and
// fangs go on the existing "Head" joint and turn with it. Their positions are fitted to Lizard's
// head and muzzle and must follow any change there.
Figure Dragon() {
    return Lizard(0xD92B4B, kEmber)
        .Add("Head", Shape::Rod({0.17f, 0.7f, 0.32f}, {0.34f, 1.08f, 0.12f}, 0.09f, 0, kIvory, 4).Paired() +
                         Shape::Rod({0.14f, 0.42f, 0.8f}, {0.15f, 0.26f, 0.84f}, 0.04f, 0, kIvory, 3).Paired())
        .Pair("Wing", {0.2f, 0.6f, 0}, WebbedWing(0.95f, 0xFF8A3D, 0x8E1740).Turned(0, 0, 22).At(0.2f, 0.6f, -0.05f));
}

Figure Cactus() {
    constexpr Paint kGreen = 0x1FA86B;
    // Only a guide for placing the face and needles, since the capsule is what gets drawn. Its
    // top, 0.72 + 0.42 = 1.14, is also the height of the flower.
    constexpr Face kTop{{0, 0.72f, 0}, {0.33f, 0.42f, 0.33f}};
    const Shape needle = Thorn(0.035f, 0.18f, kIvory);
    // The forearm rod starts at the arm's pivot, and the upright capsule covers its outer end.
    const Shape arm = Shape::Rod({0.25f, 0.45f, 0}, {0.58f, 0.5f, 0}, 0.11f, 0.11f, kGreen) +
                      Shape::Capsule(0.13f, 0.55f, kGreen, 5).At(0.56f, 0.68f, 0);
    return Figure()
        .Joint("Body", {},
               Shape::Capsule(0.33f, 1.25f, kGreen).At(0, 0.5f, 0) + Glare(kTop, 0.095f, 16) +
                   kTop.Put(Fangs(0.2f), 0, -12) +
                   (kTop.Put(needle, 80, 40) + kTop.Put(needle, 150, 25) + kTop.Put(needle, 55, -35)).Paired() +
                   Shape::Star(0.22f, 0.08f, 0xFF5FA8).Turned(90, 0, 0).At(0, 1.14f, 0))
        .Pair("Arm", {0.25f, 0.45f, 0}, arm)
        .Moves(MonsterMotions(Gait::Rooted));
}

Figure Wasp() {
    constexpr Paint kYellow = 0xFFD21F;
    constexpr Face kHead{{0, 0.28f, 0.25f}, Vector3(0.25f)};
    // A lathe has one colour, so each stripe is its own piece. Every band starts with the radius
    // and height at which the last one ended; change both or a gap opens. The final radius of 0
    // makes the sting.
    const Shape belly = Shape::Lathe({{0.14f, 0}, {0.26f, 0.16f}}, kInk, 7) +
                        Shape::Lathe({{0.26f, 0.16f}, {0.28f, 0.3f}}, kYellow, 7) +
                        Shape::Lathe({{0.28f, 0.3f}, {0.23f, 0.44f}}, kInk, 7) +
                        Shape::Lathe({{0.23f, 0.44f}, {0.08f, 0.6f}}, kYellow, 7) +
                        Shape::Lathe({{0.08f, 0.6f}, {0, 0.85f}}, kInk, 7);
    // The belly is modelled upright, then turned by -100 degrees: 90 lay it out backwards and ten
    // more let it droop. Its tip, 0.85 along, lands near y = 0.09, z = -0.74.
    return Figure()
        .Joint(
            "Body", {0, 0.2f, 0},
            kHead.Skull(kYellow, 8) + Glare(kHead, 0.085f, 24) + kHead.Put(Thorn(0.035f, 0.28f, kInk), 40, 65).Paired())
        .Joint("Tail", {0, 0.22f, 0.08f}, belly.Turned(-100, 0, 0).At(0, 0.24f, 0.1f))
        .Pair("Wing", {0.1f, 0.42f, 0},
              Shape::Ball({0.34f, 0.02f, 0.16f}, 0xD6F4FF, 6).Glowing(0.6f).Turned(0, 20, 0).At(0.42f, 0.44f, -0.08f))
        .Moves(MonsterMotions(Gait::Fly));
}

Figure Crab() {
    constexpr Paint kShell = 0x2F8CF5, kClaw = 0x6BD6FF;
    constexpr Face kBack{{0, 0.34f, 0}, {0.48f, 0.28f, 0.38f}};
    // Modelled around its own origin so that Paired gives one claw two fingers. Only then is it
    // moved out to the side, where Pair mirrors the whole claw.
    const Shape pincer =
        Shape::Ball({0.18f, 0.14f, 0.18f}, kClaw, 5) + Thorn(0.1f, 0.36f, kClaw).At(0.09f, 0, 0.05f).Paired();
    return Figure()
        .Joint("Body", kBack.center,
               kBack.Skull(kShell, 8) + Glare(kBack, 0.1f, 28) + kBack.Put(Thorn(0.1f, 0.2f, kIvory), 130, 55).Paired())
        .Pair("Arm", {0.35f, 0.34f, 0.1f}, pincer.At(0.56f, 0.38f, 0.3f))
        .Pair("Leg", {0.35f, 0.3f, -0.1f},
              Shape::Rod({0.35f, 0.3f, 0}, {0.72f, 0, -0.05f}, 0.08f, 0, kShell, 3).Repeated(2, {-0.05f, 0, -0.22f}))
        .Moves(MonsterMotions(Gait::Trot));
}

Figure Golem() {
    constexpr Paint kStone = 0x77739C, kDark = 0x514D75, kCore = 0x4DF0FF;
    constexpr Face kHead{{0, 1.12f, 0.2f}, {0.29f, 0.24f, 0.26f}};
    const Shape crystal = Shape::Rod({0.42f, 1.05f, -0.05f}, {0.6f, 1.5f, -0.12f}, 0.13f, 0, kCore, 4).Glowing(0.6f);
    Figure golem;
    golem
        .Joint("Body", {0, 0.4f, 0},
               Shape::Block({0.9f, 0.75f, 0.62f}, 0.17f, kStone).At(0, 0.7f, 0) + crystal.Paired() +
                   Shape::Star(0.15f, 0.06f, kCore, 4).Glowing().At(0, 0.68f, 0.32f))
        .Joint("Head", {0, 1, 0.15f}, kHead.Skull(kStone, 7) + Glare(kHead, 0.08f, 18, kCore))
        .Pair("Arm", {0.5f, 0.92f, 0},
              Shape::Ball(0.24f, kDark, 5).At(0.55f, 0.9f, 0) +
                  Shape::Block({0.38f, 0.52f, 0.4f}, 0.1f, kStone).At(0.68f, 0.46f, 0.1f));
    return AddFeet(golem, {0.24f, 0.38f, 0}, 0.22f, kDark).Moves(MonsterMotions(Gait::Walk));
}

}  // namespace

// The numbers after the figure may be left out, as the second is for the Fusebug, and
// MonsterLook's default then applies. A braced list copies its elements into the vector, so
// MonsterLook has to stay copyable.
std::vector<MonsterLook> VolcanoMonsters() {
    return {{"Goblin", Goblin(), 0.4f, 1.1f},
            {"Fusebug", Fusebug(), 0.38f},
            {"Salamander", Lizard(0xF0432E, 0xFFE14D), 0.45f, 1.05f},
            {"Cactus", Cactus(), 0.42f, 1.15f},
            {"Wasp", Wasp(), 0.36f},
            {"Crab", Crab(), 0.5f},
            {"Golem", Golem(), 0.95f, 1.9f},
            {"Dragon", Dragon(), 1.05f, 2.3f}};
}

}  // namespace zarn::content
