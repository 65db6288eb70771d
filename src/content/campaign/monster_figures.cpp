/*
 * Builds the parts that the monsters share: faces, horns, a crown, a wing and legs. Glare and
 * Fangs stack flat shapes in layers kLift apart, while the leg helpers add joints to the caller's
 * figure and return that same figure for chaining.
 */
#include "content/campaign/monster_figures.h"

namespace zarn::content {
namespace {

constexpr float kLift = 0.012f;  // Metres between features that lie on one another.

Shape Stump(Vector3 hip, float radius, Paint paint) {
    return Shape::Rod({hip.x, 0, hip.z}, hip, radius, radius * 0.85f, paint, 4);
}

}  // namespace

Shape Glare(const Face& face, float size, float pitch, Paint white) {
    // The lifts come after the scaling, so the gaps stay the same at any size: white at 0.012,
    // pupil at 0.024, brow at 0.036.
    const Shape eye = Shape::Spot({0.9f, 1}, white).Scaled(size) +
                      Shape::Spot({0.48f, 0.58f}, kInk, 6).At(-0.2f, -0.12f, 0).Scaled(size).At(0, 0, kLift);
    const Shape brow = Shape::Polygon({{-1.15f, 0.2f}, {1.1f, 1}, {1, 1.45f}, {-1.25f, 0.75f}}, kInk).Scaled(size);
    return face.Put((eye.Glowing(0.8f) + brow.At(0, 0, 2 * kLift)).At(0, 0, kLift), 27, pitch).Paired();
}

Shape Fangs(float width) {
    const Shape fang = Shape::Polygon({{0.15f, 0.3f}, {0.42f, -0.35f}, {0.7f, 0.3f}}).Glowing(0.7f);
    return Shape::Spot({0.5f, 0.24f}, 0x5A1838, 6).Scaled(width).At(0, 0, kLift) +
           fang.Scaled(width / 2).At(0, 0, 2 * kLift).Paired();
}

Shape Crown(float radius, Paint paint) {
    const Shape point = Shape::Rod({0, 0.3f, 0.75f}, {0, 1.3f, 1.05f}, 0.42f, 0, paint, 3);
    return (Shape::Cylinder(1, 0.5f, paint, 6).Topped(0xD9304F).At(0, 0.25f, 0) + point.Around(6))
        .Scaled(radius)
        .Glowing(0.3f);
}

Shape Thorn(float radius, float length, Paint paint) {
    return Shape::Rod({0, 0, -0.04f}, {0, 0, length}, radius, 0, paint, 3);
}

Shape WebbedWing(float span, Paint skin, Paint bone) {
    const Shape web = Shape::Prism(
        {{0, 0.12f}, {0.5f, 0.3f}, {1, -0.15f}, {0.62f, -0.12f}, {0.5f, -0.42f}, {0.28f, -0.2f}, {0, -0.25f}}, 0.03f,
        skin);
    // Only the web is turned. That lays its xy outline flat, so its corner (0.5, 0.3) comes to x
    // 0.5, z 0.3 and meets the elbow of these bones.
    const Shape arm = Shape::Rod({0, 0, 0.12f}, {0.5f, 0, 0.3f}, 0.06f, 0.05f, bone, 3) +
                      Shape::Rod({0.5f, 0, 0.3f}, {1.05f, 0, -0.18f}, 0.05f, 0, bone, 3);
    return (web.Turned(90, 0, 0) + arm).Scaled(span);
}

Figure& AddFeet(Figure& figure, Vector3 hip, float radius, Paint paint) {
    return figure.Pair("Leg", hip, Stump(hip, radius, paint));
}

Figure& AddPaws(Figure& figure, Vector3 hip, float radius, Paint paint) {
    // The hip passed in is the front one, with a positive z: 0.3 puts the rear legs at -0.3.
    const Vector3 rear = hip * Vector3(1, 1, -1);
    return AddFeet(figure, rear, radius, paint).Pair("Arm", hip, Stump(hip, radius, paint));
}

}  // namespace zarn::content
