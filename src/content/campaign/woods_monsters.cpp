/*
 * Models the ten woods monsters and returns them as a list, three of them jellies from one builder
 * that differ in colour and hat. Each figure is put together from joints and shapes in
 * whole-figure coordinates and then given a gait. Faces serve as curved guides: Put sets a part on
 * their surface by two angles, whether or not the face itself is drawn. Parts that should stay on
 * the ground while the body moves go on "Armature".
 */
#include "content/campaign/monster_figures.h"
#include "content/campaign/monster_motions.h"

namespace zarn::content {
namespace {

constexpr Paint kIvory = 0xFFF3DC;

// The hat joins the "Body" shapes, so it moves with the jelly, and the default empty shape adds
// nothing. Hats are placed for this body, which ends at a height of 0.95, whatever numbers the
// list gives the monster.
Figure Jelly(Paint paint, const Shape& hat = {}) {
    // Never drawn: it only approximates the lathe below so that the eyes, mouth and shine land on
    // its side. Reshape both together.
    constexpr Face kBlob{{0, 0.28f, 0}, {0.52f, 0.52f, 0.5f}};
    const Shape body =
        Shape::Lathe({{0.42f, 0}, {0.55f, 0.14f}, {0.5f, 0.42f}, {0.34f, 0.67f}, {0.1f, 0.8f}, {0, 0.95f}}, paint, 10);
    // The small shift along z comes before Put, so it points out of the surface and keeps the flat
    // spot from sinking into the body. It isn't paired, since a highlight belongs on one side.
    const Shape shine =
        kBlob.Put(Shape::Spot({0.09f, 0.05f}, paint.color.Lighter(0.7f), 6).Glowing().At(0, 0, 0.02f), -75, 48);
    return Figure()
        .Joint("Body", {},
               body.Smooth().Glowing(0.2f) + shine + Glare(kBlob, 0.125f, 26) +
                   kBlob.Put(Fangs(0.24f).At(0, 0, 0.03f), 0, 0) + hat)
        .Moves(MonsterMotions(Gait::Hop));
}

// The head is the whole body, so "Body" pivots at its centre. The wing is modelled from its root
// and then moved onto the wing's pivot.
Figure Bat() {
    constexpr Paint kFur = 0x7A4BD6;
    constexpr Face kHead{{0, 0.2f, 0}, Vector3(0.33f)};
    return Figure()
        .Joint("Body", kHead.center,
               kHead.Skull(kFur, 8) + Glare(kHead, 0.095f, 25, 0xFFE45C) + kHead.Put(Fangs(0.2f), 0, -6) +
                   kHead.Put(Thorn(0.15f, 0.32f, kFur), 95, 58).Paired())
        .Pair("Wing", {0.25f, 0.22f, 0}, WebbedWing(0.72f, 0xD07BFF, 0x4A2A94).At(0.25f, 0.22f, 0))
        .Moves(MonsterMotions(Gait::Fly));
}

Figure Spitbloom() {
    constexpr Paint kStem = 0x1E8F55;
    constexpr Face kHead{{0, 0.85f, 0.05f}, Vector3(0.32f)};
    // Pushed out from the origin first, because Around turns copies about that origin; seven of
    // them form a ring. The ring is then tilted forward as a whole and set behind the head.
    const Shape petal = Shape::Ball({0.16f, 0.05f, 0.24f}, 0xFF4757, 5).At(0, 0, 0.42f);
    const Shape leaf = Shape::Ball({0.17f, 0.05f, 0.3f}, kStem, 4).Turned(-15, 0, 0).At(0, 0.1f, 0.3f);
    // The dark mouth is at 0.175, just in front of the tube's end at 0.17, so the end doesn't hide
    // it. The nostrils of the boar use the same small gap.
    const Shape spout = Shape::Rod({0, 0, -0.05f}, {0, 0, 0.17f}, 0.08f, 0.13f, 0xFF8A2B, 6) +
                        Shape::Spot(Vector2(0.09f), kInk, 6).At(0, 0, 0.175f);
    return Figure()
        .Add("Armature", leaf.Around(4).Turned(0, 45, 0))
        .Joint("Body", {}, Shape::Rod({}, {0, 0.7f, 0}, 0.12f, 0.08f, kStem))
        .Joint("Head", {0, 0.65f, 0},
               kHead.Skull(0xFFD23F, 8) + petal.Around(7).Turned(50, 0, 0).At(0, 0.82f, 0) + Glare(kHead, 0.085f, 36) +
                   kHead.Put(spout, 0, -2))
        .Moves(MonsterMotions(Gait::Rooted));
}

// The tusks are given in figure coordinates and the ears through Put, which yields the same
// coordinates, so the two can be summed and mirrored by one Paired.
Figure Boar() {
    constexpr Paint kHide = 0xA85A3A, kMane = 0x5C2E2A;
    constexpr Face kHead{{0, 0.52f, 0.36f}, {0.36f, 0.34f, 0.32f}};
    const Shape snout = Shape::Rod({0, 0, -0.05f}, {0, 0, 0.14f}, 0.16f, 0.14f, kBlush, 6) +
                        Shape::Spot({0.03f, 0.05f}, kMane, 4).At(0.055f, 0, 0.145f).Paired();
    Figure boar;
    boar.Joint("Body", {0, 0.45f, 0},
               Shape::Ball({0.43f, 0.38f, 0.52f}, kHide).Smooth().At(0, 0.52f, -0.1f) +
                   Shape::Rod({0, 0.75f, 0.15f}, {0, 1.12f, 0}, 0.17f, 0, kMane, 3).Repeated(3, {0, -0.04f, -0.22f}))
        .Joint("Head", {0, 0.5f, 0.2f},
               kHead.Skull(kHide, 8) + Glare(kHead, 0.085f, 32) + kHead.Put(snout, 0, -8) +
                   (Shape::Rod({0.18f, 0.38f, 0.58f}, {0.38f, 0.68f, 0.88f}, 0.08f, 0, kIvory, 4) +
                    kHead.Put(Thorn(0.13f, 0.2f, kMane), 95, 45))
                       .Paired());
    return AddPaws(boar, {0.24f, 0.3f, 0.24f}, 0.12f, kMane).Moves(MonsterMotions(Gait::Trot));
}

Figure Puffcap() {
    constexpr Face kStalk{{0, 0.36f, 0.06f}, {0.34f, 0.38f, 0.34f}};
    // Centred on the origin so that the dome and its dots can be tilted and lifted as one piece.
    // Tilting it back by 24 degrees clears the view of the face on the stalk.
    constexpr Face kCap{{}, {0.55f, 0.4f, 0.5f}};
    const Shape dot = Shape::Spot(Vector2(0.1f), kIvory, 6).At(0, 0, 0.005f);
    const Shape cap =
        Shape::Dome(kCap.radii, 0x3E7BFF, 10).Smooth() + kCap.Put(dot, 0, 30).Around(5) + kCap.Put(dot, 0, 85);
    return Figure()
        .Joint("Body", {}, kStalk.Skull(kIvory, 8) + Glare(kStalk, 0.095f, 14) + kStalk.Put(Fangs(0.15f), 0, -14))
        .Joint("Head", {0, 0.6f, 0}, cap.Turned(-24, 0, 0).At(0, 0.68f, -0.14f))
        .Moves(MonsterMotions(Gait::Hop));
}

Figure Mole() {
    constexpr Paint kFur = 0x5B5680;
    constexpr Face kBody{{0, 0.42f, 0}, {0.42f, 0.48f, 0.4f}};
    // The lamp is fixed to the dome before the helmet is tilted, so it stays on the brow.
    const Shape helmet =
        Shape::Dome({0.33f, 0.24f, 0.33f}, 0xFFC53D) + Shape::Ball(0.09f, 0xFFFBD0, 5).Glowing().At(0, 0.13f, 0.29f);
    // Repeated applies to the thorn alone. Starting at -0.08 with steps of 0.08 puts the claws at
    // -0.08, 0 and 0.08, centred on the paw.
    const Shape claws =
        Shape::Ball(0.15f, kBlush, 5) + Thorn(0.05f, 0.26f, kIvory).At(-0.08f, 0, 0.05f).Repeated(3, {0.08f, 0, 0});
    // The ring of earth is on "Armature", so it stays put and hides where the body enters the
    // ground.
    return Figure()
        .Add("Armature", Shape::Torus(0.42f, 0.13f, 0x8A5A36, 6).At(0, 0.03f, 0))
        .Joint("Body", {},
               kBody.Skull(kFur, 8) + Glare(kBody, 0.085f, 22) +
                   kBody.Put(Shape::Ball(0.1f, 0xFF6B8B, 5).At(0, 0, 0.05f), 0, 2) +
                   helmet.Turned(-15, 0, 0).At(0, 0.78f, -0.04f))
        .Pair("Arm", {0.3f, 0.45f, 0}, claws.At(0.42f, 0.34f, 0.2f))
        .Moves(MonsterMotions(Gait::Rooted));
}

Figure Hedgehog() {
    constexpr Face kBack{{0, 0.3f, -0.05f}, {0.38f, 0.32f, 0.42f}};
    constexpr Face kHead{{0, 0.28f, 0.3f}, Vector3(0.24f)};
    const Shape quill = Thorn(0.14f, 0.3f, 0xFF9A2B);
    // The top quill is left out of the loop because it lies on the middle line, where a mirrored
    // twin would coincide with it.
    Shape quills = kBack.Put(quill, 0, 80);
    // Three yaws with two rows, mirrored, give twelve quills, thirteen with the top one. The lower
    // row is shifted by 10 degrees to fall between the upper ones. The yaws begin at 60 to leave
    // room for the head and end at 168, so the last pair stays 24 degrees apart at the back.
    for (const float yaw : {60.f, 110.f, 158.f})
        quills += (kBack.Put(quill, yaw, 50) + kBack.Put(quill, yaw + 10, 12)).Paired();
    Figure hedgehog;
    hedgehog.Joint("Body", {0, 0.3f, 0}, kBack.Skull(0xB5502A, 7) + quills)
        .Joint("Head", kHead.center,
               kHead.Skull(kIvory, 7) + Glare(kHead, 0.07f, 30) +
                   kHead.Put(Shape::Ball(0.06f, kInk, 4).At(0, 0, 0.04f), 0, 0));
    return AddPaws(hedgehog, {0.2f, 0.15f, 0.18f}, 0.08f, kIvory).Moves(MonsterMotions(Gait::Trot));
}

Figure OldOak() {
    constexpr Paint kBark = 0x8F5632, kLeaves = 0xFF7A2E;
    constexpr Face kTrunk{{0, 0.6f, 0}, {0.46f, 0.9f, 0.46f}};
    // Five copies stand 72 degrees apart, the first straight ahead. The later turn by 36, half a
    // step, puts a gap in front instead. The leaves of the Spitbloom do the same with 45 of 90.
    const Shape root = Shape::Rod({0, 0.25f, 0.2f}, {0, 0, 0.75f}, 0.22f, 0.04f, kBark, 4);
    const Shape crown = Shape::Ball(0.48f, kLeaves, 7).At(0, 1.48f, -0.22f) +
                        Shape::Ball(0.34f, 0xFFB52E, 6).At(0.45f, 1.3f, -0.15f).Paired() +
                        Shape::Ball(0.3f, 0xF04A3A, 6).At(0, 1.32f, 0.12f);
    // The twig is turned by 25 and mirrored to -25, and then both are turned by 30, which leaves
    // them at 55 and 5 degrees. Pairing after the second turn would spread them evenly about the
    // middle instead of along the bough.
    const Shape bough = Shape::Rod({0.35f, 0.8f, 0}, {0.82f, 0.55f, 0.15f}, 0.15f, 0.1f, kBark) +
                        Thorn(0.07f, 0.32f, kBark).Turned(0, 25, 0).Paired().Turned(0, 30, 0).At(0.8f, 0.55f, 0.15f) +
                        Shape::Ball(0.15f, kLeaves, 5).At(0.66f, 0.8f, 0.02f);
    return Figure()
        .Add("Armature", root.Around(5).Turned(0, 36, 0))
        .Joint("Body", {},
               Shape::Lathe({{0.5f, 0}, {0.45f, 0.5f}, {0.41f, 1}, {0.3f, 1.3f}, {0, 1.35f}}, kBark, 9) +
                   Glare(kTrunk, 0.125f, 15, 0xFFE45C) + kTrunk.Put(Fangs(0.42f).At(0, 0, 0.02f), 0, -7))
        .Joint("Head", {0, 1.1f, 0}, crown)
        .Pair("Arm", {0.35f, 0.8f, 0}, bough)
        .Moves(MonsterMotions(Gait::Rooted));
}

}  // namespace

// The Spitbloom leaves out both numbers and takes MonsterLook's defaults.
std::vector<MonsterLook> WoodsMonsters() {
    return {{"Jelly", Jelly(0xFF5FA8), 0.36f, 0.8f},
            {"BigJelly", Jelly(0xB04BFF, Shape::Ball(0.16f, 0xFF5FA8, 6).Smooth().At(0.2f, 0.78f, -0.12f).Paired()),
             0.58f, 1.25f},
            {"Bat", Bat(), 0.36f},
            {"Spitbloom", Spitbloom()},
            {"Boar", Boar(), 0.5f},
            {"Puffcap", Puffcap(), 0.42f, 1.1f},
            {"Mole", Mole(), 0.45f, 1.1f},
            {"Hedgehog", Hedgehog(), 0.42f, 1.1f},
            {"KingJelly", Jelly(0xFF4F8E, Crown(0.22f).Turned(-14, 0, 0).At(0, 0.74f, -0.05f)), 1.05f, 2.3f},
            {"OldOak", OldOak(), 1, 2}};
}

}  // namespace zarn::content
