/*
 * Builds the nine playable figures and hands them out by name. Each figure function starts from
 * FolkBody, which brings the joints and motions, and adds its own shapes to "Head", "Body" or
 * "Tail". Small builders such as Spike and Bump make parts that face +z, ready for Face::Put.
 * AllSkins makes the figures once and keeps them; Skin, SkinNames and RegisterSkins all read that
 * one list, so a new skin needs a function and an entry there.
 */
#include "content/figures/skins.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/figures/folk.h"
#include "engine/core/error.h"
#include "engine/core/templates.h"

namespace zarn::content {
namespace {

constexpr const Face& kHead = kFolkHead;
constexpr Paint kCream = 0xFFF3DC;
constexpr Paint kGold = 0xFFC53D;

/// A cone that points along +z from the origin, for `Face::Put`.
Shape Spike(float radius, float length, Paint paint, int sides = 4) {
    // The base starts 4 cm behind the origin, so that its flat rim sinks into the curved surface
    // instead of showing a gap.
    return Shape::Rod({0, 0, -0.04f}, {0, 0, length}, radius, 0, paint, sides);
}

/// A rounded bump that faces +z, for `Face::Put`.
Shape Bump(Vector3 radii, Paint paint, int sides = 7) {
    // A dome rises along +y, and the quarter turn lays that axis along +z. The y and z radii are
    // swapped beforehand so that callers can give width, height and depth as seen from the front.
    // The shift of -0.05 buries the rim.
    return Shape::Dome({radii.x, radii.z, radii.y}, paint, sides).Smooth().Turned(90, 0, 0).At(0, 0, -0.05f);
}

/// A blade in the plane of symmetry, from an outline of (z, y) points.
Shape Fin(const std::vector<Vector2>& outline, Paint paint) {
    // The prism is drawn in the xy plane, and the turn carries its x axis onto z. An outline point
    // (-0.52, 0.48) thus ends up 0.52 behind the centre and 0.48 up.
    return Shape::Prism(outline, 0.09f, paint).Turned(0, -90, 0);
}

/// Three feathers that fan out upwards and backwards from a point.
Shape Plume(Vector3 root, Vector3 reach, float radius, Paint middle, Paint sides) {
    const auto feather = [&](Vector3 tip, Paint paint) {
        const float length = Length(tip);
        // The feather grows along +y and is widest at 70% of its length. Euler(90, 0, 0) first
        // tips it onto +z, which LookRotation then points at the tip, so the order of the two
        // rotations matters.
        return Shape::Lathe({{0, 0}, {radius, length * 0.7f}, {0, length}}, paint, 5)
            .Transformed(ComposeMatrix(root, LookRotation(tip) * Euler(90, 0, 0), Vector3(1)));
    };
    // The outer tips are relative to the root, like the middle one. Paired mirrors across x, so
    // the root must have x = 0 for both outer feathers to meet the middle one, as it has in each
    // call here.
    return feather(reach, middle) + feather(reach * 0.8f + kRight * Length(reach) * 0.42f, sides).Paired();
}

Shape Muzzle(Paint fur, Paint nose) {
    // Nose and mouth are placed relative to the fur and joined to it before Put, so that one yaw
    // and pitch moves the whole snout and keeps its layers in order.
    return kHead.Put(Bump({0.19f, 0.13f, 0.12f}, fur) + Bump({0.06f, 0.045f, 0.06f}, nose, 4).At(0, 0.045f, 0.1f) +
                         Smile(0.09f).At(0, -0.045f, 0.065f),
                     0, -20);
}

Figure Shark() {
    constexpr Paint kBlue = 0x3FA2F7, kDeep = 0x2A7BDB;
    const Shape tooth = Shape::Spot({0.04f, 0.045f}, kWhite, 3).Glowing(0.6f);
    // The row of teeth starts one step left of centre, so three copies at 0.08 apart sit at x =
    // -0.08, 0 and 0.08.
    const Shape grin = Bump({0.29f, 0.17f, 0.09f}, kWhite, 8) + Smile(0.32f).At(0, 0, 0.045f) +
                       tooth.At(-0.08f, 0.05f, 0.055f).Repeated(3, {0.08f, 0, 0});
    return FolkBody({.body = kBlue, .belly = kWhite, .arms = kBlue, .legs = kBlue, .feet = 0xFF6B4A})
        .Add("Head",
             FolkHead(kBlue) + kHead.Put(grin, 0, -27) +
                 Shape::Rod({0, 1.52f, 0}, {0, 2.02f, -0.27f}, 0.3f, 0, kDeep, 6).Scaled({0.42f, 1, 1}) +
                 kHead.Put(Shape::Spot({0.016f, 0.08f}, kDeep, 4).Repeated(3, {0.06f, 0, -0.01f}), 78, -5).Paired())
        .Add("Tail", Shape::Rod({0, 0.52f, -0.15f}, {0, 0.48f, -0.62f}, 0.19f, 0.06f, kBlue, 6).Smooth() +
                         Fin({{-0.52f, 0.48f}, {-0.84f, 0.84f}, {-0.72f, 0.48f}, {-0.8f, 0.24f}}, kDeep));
}

Figure Cat() {
    constexpr Paint kFur = 0xFF9A3C, kStripe = 0xD9681E;
    // The pink cone is lowered by 0.05 while the ear still lies along +z. The turn by -90 that
    // stands the ear up carries that offset to the front, where the pink shows through the fur.
    const Shape ear = Spike(0.21f, 0.3f, kFur).Scaled({1, 0.6f, 1}) +
                      Spike(0.12f, 0.22f, kBlush).Scaled({1, 0.6f, 1}).At(0, -0.05f, 0);
    const Shape stripes = Shape::Spot({0.028f, 0.1f}, kStripe, 4).At(-0.09f, 0, 0).Repeated(3, {0.09f, 0, 0});
    return FolkBody({.body = kFur, .belly = kCream, .arms = kFur, .legs = kFur, .feet = kCream})
        .Add("Head", FolkHead(kFur) + Muzzle(kCream, 0xFF6B8B) +
                         ear.Turned(-90, 0, 0).Turned(0, 0, -28).At(0.27f, 1.54f, 0.04f).Paired() +
                         kHead.Put(stripes, 0, 38) + kHead.Put(stripes.Scaled(1.4f), 180, 20))
        .Add("Body", Shape::Cylinder(0.27f, 0.11f, 0x1FC7B6).At(0, 0.88f, 0))
        .Add("Tail", Shape::Rod({0, 0.45f, -0.2f}, {0, 0.55f, -0.55f}, 0.06f, 0.08f, kFur).Smooth() +
                         Shape::Rod({0, 0.5f, -0.52f}, {0, 0.85f, -0.64f}, 0.08f, 0.095f, kStripe).Smooth() +
                         Shape::Ball(0.11f, kCream, 5).Smooth().At(0, 0.89f, -0.65f));
}

Figure Parrot() {
    constexpr Paint kRed = 0xF5424E, kBlue = 0x2F8CF5;
    const Shape beak =
        Bump({0.13f, 0.13f, 0.24f}, kGold, 6) + Shape::Rod({0, 0.02f, 0.11f}, {0, -0.2f, 0.17f}, 0.085f, 0, kGold);
    return FolkBody({.body = kRed, .belly = 0xFFDD55, .arms = kBlue, .legs = 0x8A7FA3, .feet = kGold})
        .Add("Head", FolkHead(kRed) + kHead.Put(beak, 0, -12) +
                         Plume({0, 1.55f, 0.08f}, {0, 0.46f, -0.2f}, 0.1f, kGold, 0x39D16B))
        .Add("Tail", Plume({0, 0.5f, -0.18f}, {0, -0.12f, -0.66f}, 0.11f, kBlue, 0x39D16B));
}

Figure Chicken() {
    constexpr Paint kRed = 0xF5424E, kFeathers = 0xFFFBF0, kOrange = 0xFFA92E;
    const Shape lobe = Shape::Ball({0.08f, 0.15f, 0.12f}, kRed, 6).Smooth();
    return FolkBody({.body = kFeathers, .belly = 0xFFE9A8, .arms = kFeathers, .legs = kOrange, .feet = kOrange})
        .Add("Head", FolkHead(kFeathers) + kHead.Put(Spike(0.15f, 0.22f, kOrange).Scaled({1.1f, 0.75f, 1}), 0, -13) +
                         lobe.At(0, 1.66f, 0.19f) + lobe.Scaled(1.25f).At(0, 1.72f, 0) + lobe.At(0, 1.65f, -0.19f) +
                         lobe.Scaled(0.65f).At(0, 0.99f, 0.4f))
        .Add("Tail", Plume({0, 0.46f, -0.18f}, {0, 0.34f, -0.42f}, 0.12f, 0xFFE9A8, kFeathers));
}

Figure Hotdog() {
    constexpr Paint kSausage = 0xE2573D, kBun = 0xF7BC6B, kMustard = 0xFFD92E;
    constexpr Face kTip{{0, 1.36f, 0.04f}, {0.33f, 0.5f, 0.33f}};
    Shape mustard;
    // Each stroke ends where the next begins, which makes one zigzag up the back. The first runs
    // from (-0.1, 0.55) to (0.1, 0.71), and the second starts at x = 0.1, y = 0.71. Changing the
    // step of 0.16 in one place only would break the line.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.55f + 0.16f * static_cast<float>(i), x = i % 2 ? 0.1f : -0.1f;
        mustard += Shape::Rod({x, y, -0.33f}, {-x, y + 0.16f, -0.33f}, 0.05f, 0.05f, kMustard, 4);
    }
    const Shape bun = Shape::Capsule(0.24f, 1.1f, kBun, 7).Smooth().Scaled({0.85f, 1, 1.25f}).At(0.23f, 0.88f, -0.08f);
    // The whole sausage, face included, belongs to "Body", and the eyes and mouth are put on kTip
    // instead of kHead. "Head" stays empty here, so its motion moves no part of the face. The
    // mustard is mirrored in z to reach the front and squeezed to 70% in height, which ends it at
    // y = 0.98, below the face.
    return FolkBody({.body = kSausage, .belly = kSausage, .arms = kWhite, .legs = kBun, .feet = 0x39C46B})
        .Add("Body", Shape::Capsule(0.32f, 1.35f, kSausage, 10).Smooth().At(0, 1.12f, 0.03f) + bun.Paired() + mustard +
                         mustard.Scaled({1, 0.7f, -1}).At(0, 0.15f, 0.01f) + kTip.Put(Eye(0.11f), 27, 8).Paired() +
                         kTip.Put(Smile(0.18f), 0, -13));
}

Figure Unicorn() {
    constexpr Paint kCoat = 0xFFF2FA, kPink = 0xFF7AC6, kLilac = 0xB083FF, kMint = 0x5FE0E8;
    // A yaw of 180 places the curls on the back of the head, and falling pitches run them down to
    // the neck. The first, at 95, goes 5 degrees past the crown, so it leans over the forehead.
    const auto curl = [](Paint paint, float pitch) {
        return kHead.Put(Bump({0.19f, 0.19f, 0.2f}, paint, 6), 180, pitch);
    };
    const Shape nostrils = Shape::Spot({0.018f, 0.026f}, 0xD9589B, 5).At(0.065f, 0.02f, 0.125f).Paired();
    return FolkBody({.body = kCoat, .belly = 0xFFC9E8, .arms = kCoat, .legs = kCoat, .feet = kLilac})
        .Add("Head", FolkHead(kCoat) + kHead.Put(Bump({0.21f, 0.15f, 0.19f}, 0xFFC9E8, 8) + nostrils, 0, -24) +
                         kHead.Put(Spike(0.1f, 0.48f, kGold, 6).Glowing(0.3f), 0, 50) +
                         kHead.Put(Spike(0.12f, 0.24f, kCoat), 90, 52).Paired() + curl(kPink, 95) + curl(kLilac, 60) +
                         curl(kMint, 25) + curl(kPink, -10))
        .Add("Tail", Plume({0, 0.52f, -0.2f}, {0, -0.05f, -0.55f}, 0.13f, kPink, kMint));
}

Figure Dinosaur() {
    constexpr Paint kGreen = 0x4FCB5B, kPlates = 0xFF8A3D;
    const Shape nostrils = Shape::Spot({0.018f, 0.024f}, 0x23803A, 5).At(0.06f, 0.07f, 0.13f).Paired();
    Shape crest;
    // These run down the back of the head like a mane; 105 lies 15 degrees beyond the top, on the
    // face's side.
    for (const float pitch : {105.f, 70.f, 35.f, 0.f})
        crest += kHead.Put(Spike(0.15f, 0.22f, kPlates).Scaled({0.55f, 1, 1}), 180, pitch);
    return FolkBody({.body = kGreen, .belly = 0xF2F59B, .arms = kGreen, .legs = kGreen, .feet = 0x2FA34C})
        .Add("Head",
             FolkHead(kGreen) + crest +
                 kHead.Put(Bump({0.27f, 0.17f, 0.2f}, 0x7BE07A, 8) + nostrils + Smile(0.17f).At(0, -0.03f, 0.15f), 0,
                           -25))
        .Add("Tail", Shape::Rod({0, 0.52f, -0.12f}, {0, 0.3f, -0.9f}, 0.23f, 0, kGreen, 6).Smooth() +
                         Shape::Cone(0.09f, 0.2f, kPlates, 4).At(0, 0.68f, -0.38f).Repeated(3, {0, -0.1f, -0.18f}));
}

Figure Lion() {
    constexpr Paint kFur = 0xFFC94A, kMane = 0xC9622A;
    // Around spreads ten balls in a level ring, 36 degrees apart, and the quarter turn stands that
    // ring upright so that it frames the face.
    const Shape tufts = Shape::Ball({0.2f, 0.17f, 0.2f}, kMane, 4).At(0, 0, 0.45f).Around(10).Turned(90, 0, 0);
    return FolkBody({.body = kFur, .belly = kCream, .arms = kFur, .legs = kFur, .feet = kMane})
        .Add("Head", FolkHead(kFur) + Muzzle(kCream, 0x6B3A2A) + tufts.At(0, 1.27f, -0.04f) +
                         Shape::Dome({0.52f, 0.46f, 0.5f}, kMane).Turned(-90, 0, 0).At(0, 1.26f, -0.02f) +
                         Bump({0.11f, 0.11f, 0.08f}, kFur, 6).At(0.33f, 1.59f, 0.19f).Paired())
        .Add("Tail", Shape::Rod({0, 0.45f, -0.2f}, {0, 0.62f, -0.62f}, 0.05f, 0.04f, kFur, 4) +
                         Shape::Ball(0.12f, kMane, 5).At(0, 0.65f, -0.68f));
}

Figure Viking() {
    constexpr Paint kSkin = 0xFFC9A0, kBeard = 0xF57A2E, kSteel = 0xB4C2D9, kLeather = 0x8A5636, kTunic = 0x2FB3A6;
    const Shape horn = Shape::Rod({0.34f, 1.54f, 0}, {0.57f, 1.69f, 0}, 0.12f, 0.085f, kCream) +
                       Shape::Rod({0.54f, 1.65f, 0}, {0.63f, 1.96f, 0}, 0.09f, 0, kCream);
    const Shape helmet = Shape::Dome({0.46f, 0.32f, 0.42f}, kSteel, 10).Smooth().At(0, 1.44f, 0.02f) +
                         Shape::Cylinder(0.48f, 0.1f, kGold, 10).Scaled({1, 1, 0.92f}).At(0, 1.46f, 0.02f);
    const Shape beard =
        Shape::Ball({0.35f, 0.25f, 0.22f}, kBeard, 7).At(0, 0.92f, 0.27f) + Smile(0.14f).At(0, 1, 0.485f);
    // Modelled facing +z like the other bumps, then turned by 180 degrees where it is added, so
    // that the boss points away from the back.
    const Shape shield = Bump({0.26f, 0.26f, 0.08f}, 0xE2473D, 8) + Bump({0.09f, 0.09f, 0.12f}, kGold, 5);
    return FolkBody({.body = kTunic, .belly = kTunic, .arms = kSkin, .legs = 0x5C4A7A, .feet = kLeather})
        .Add("Head", FolkHead(kSkin) + helmet + horn.Paired() + beard +
                         kHead.Put(Bump({0.43f, 0.3f, 0.26f}, kBeard).At(0, 0, -0.15f), 180, -3) +
                         kHead.Put(Bump({0.08f, 0.065f, 0.12f}, 0xFF9F85, 6), 0, -9))
        .Add("Body", Shape::Cylinder(0.35f, 0.1f, kLeather).At(0, 0.46f, 0.03f) +
                         shield.Turned(0, 180, 0).At(0, 0.66f, -0.38f));
}

struct NamedSkin {
    std::string_view name;
    Figure figure;
};

const std::vector<NamedSkin>& AllSkins() {
    // Built on the first call and never changed afterwards, so the references that Skin returns
    // stay valid. The strings are the lookup keys and need not match the function's name, as the
    // entry for Dinosaur shows.
    static const std::vector<NamedSkin> skins = {{"Shark", Shark()},       {"Cat", Cat()},       {"Parrot", Parrot()},
                                                 {"Chicken", Chicken()},   {"Hotdog", Hotdog()}, {"Unicorn", Unicorn()},
                                                 {"Godzilla", Dinosaur()}, {"Lion", Lion()},     {"Viking", Viking()}};
    return skins;
}

}  // namespace

const Figure& Skin(std::string_view name) {
    const auto found = std::ranges::find(AllSkins(), name, &NamedSkin::name);
    if (found == AllSkins().end()) throw Error(fmt::format("Unknown skin \"{}\"", name));
    return found->figure;
}

std::vector<std::string_view> SkinNames() {
    std::vector<std::string_view> names;
    for (const NamedSkin& skin : AllSkins()) names.push_back(skin.name);
    return names;
}

void RegisterSkins() {
    // SkinNames goes through AllSkins, so registering already builds all the figures. The names
    // view string literals, which lets the stored callbacks keep them by value after this loop has
    // ended.
    for (const std::string_view name : SkinNames()) {
        Templates::Register(fmt::format("RunnerPrefabs/Skins/{}", name),
                            [name](GameObject& model) { Skin(name).Build(model); });
    }
}

}  // namespace zarn::content
