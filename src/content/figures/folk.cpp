/*
 * Models the body, head and flat facial features from which the skins are assembled. FolkBody lays
 * out the joints but gives "Head" and "Tail" no shape, and a skin then adds its own parts there.
 * Face ties the rest together: FolkHead and the skins use Put to stick eyes, cheeks and muzzles on
 * an ellipsoid, so that they follow its curve.
 */
#include "content/figures/folk.h"

#include "engine/render/figure_motions.h"

namespace zarn::content {
namespace {

constexpr float kLayer = 0.006f;  // Metres between features that lie on one another.

}  // namespace

Shape Face::Put(const Shape& feature, float yaw, float pitch) const {
    const Vector3 direction = Euler(-pitch, yaw, 0) * kForward;
    // Scaling a unit direction by the radii lands on the ellipsoid, while dividing by them gives
    // the outward normal there. On kFolkHead, yaw 0 and pitch 0 give z = 0.02 + 0.42 = 0.44.
    return feature.Transformed(ComposeMatrix(center + direction * radii, LookRotation(direction / radii), Vector3(1)));
}

Shape Face::Skull(Paint paint, int sides) const {
    return Shape::Ball(radii, paint, sides).Smooth().At(center);
}

Shape Eye(float size) {
    return (Shape::Spot(Vector2(0.82f, 1) * size, kWhite, 10) +
            Shape::Spot(Vector2(0.58f, 0.74f) * size, kInk, 10).At(-0.1f * size, -0.05f * size, kLayer) +
            Shape::Spot(Vector2(0.22f * size), kWhite, 6).At(0.06f * size, 0.28f * size, 2 * kLayer))
        .Glowing(0.7f);
}

Shape Smile(float width) {
    const float half = width / 2;
    const Shape lowerHalf = Shape::Polygon(
        {{-1, 0.45f}, {-0.8f, -0.1f}, {-0.35f, -0.5f}, {0.35f, -0.5f}, {0.8f, -0.1f}, {1, 0.45f}}, 0x6B2140);
    return lowerHalf.Scaled(half) + Shape::Spot({half * 0.5f, half * 0.26f}, 0xFF7A90, 6).At(0, -half * 0.22f, kLayer);
}

Figure FolkBody(const FolkColors& colors) {
    const Shape arm =
        Shape::Lathe({{0, -0.42f}, {0.1f, -0.38f}, {0.125f, -0.28f}, {0.08f, 0}, {0, 0.05f}}, colors.arms, 6);
    const Shape leg = Shape::Rod({0.16f, 0.08f, 0}, {0.15f, 0.42f, 0}, 0.09f, 0.12f, colors.legs) +
                      Shape::Dome({0.145f, 0.16f, 0.21f}, colors.feet, 7).At(0.17f, 0, 0.06f);
    const Shape belly = Shape::Dome({0.22f, 0.11f, 0.23f}, colors.belly).Turned(90, 0, 0).At(0, 0.6f, 0.225f);
    // Parts are modelled in the figure's space, not relative to their joint, so the arm is moved
    // to the same point as its joint.
    return Figure()
        .Joint("Body", {0, 0.45f, 0}, kFolkTummy.Skull(colors.body, 8) + belly.Smooth())
        .Joint("Head", {0, 0.92f, 0})
        .Joint("Tail", {0, 0.48f, -0.22f})
        .Pair("Arm", {0.27f, 0.8f, 0}, arm.Smooth().Turned(0, 0, 26).At(0.27f, 0.8f, 0))
        .Pair("Hand", {0.41f, 0.51f, 0.02f}, {}, "Arm")
        .Pair("Leg", {0.15f, 0.4f, 0}, leg.Smooth(), joints::kRoot)
        .Shadow({.size = Vector2(0.85f), .height = 1.3f})
        .Moves(FigureMotions(Gait::Walk));
}

Shape FolkHead(Paint skin) {
    return kFolkHead.Skull(skin) + kFolkHead.Put(Eye(0.115f), 25, 4).Paired() +
           kFolkHead.Put(Shape::Spot({0.065f, 0.042f}, kBlush, 6), 45, -17).Paired();
}

}  // namespace zarn::content
