#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animator_controller.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh.h"

namespace zarn::inline engine {

/// The joints that the stock motions move. A figure has whichever it needs; four-legged ones walk on their arms too.
namespace joints {
inline constexpr std::string_view kRoot = "Armature";
inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kTail = "Tail";
inline constexpr std::string_view kLeftArm = "LeftArm", kRightArm = "RightArm";
inline constexpr std::string_view kLeftHand = "LeftHand", kRightHand = "RightHand";
inline constexpr std::string_view kLeftLeg = "LeftLeg", kRightLeg = "RightLeg";
inline constexpr std::string_view kLeftWing = "LeftWing", kRightWing = "RightWing";
}  // namespace joints

/// A character or moving prop: shapes on joints, baked into one mesh that all its copies share. It stands on the
/// origin and faces +z, and every pivot and shape is given where it is at rest. Keep it in a static:
///
///     static const Figure bat = Figure()
///         .Joint("Body", {0, 0.5f, 0}, Shape::Ball(0.4f, kFur).At(0, 0.5f, 0))
///         .Pair("Wing", {0.3f, 0.6f, 0}, Shape::Box({0.7f, 0.05f, 0.4f}, kSkin).At(0.65f, 0.6f, 0))
///         .Moves(FigureMotions(Gait::Fly));
///     bat.Build(object.AddChild("Model"));
class Figure {
public:
    Figure();

    /// Adds a joint. It hangs on "Body" when there is one, or else on the root, unless `parent` says otherwise.
    Figure& Joint(std::string_view name, Vector3 pivot, const Shape& shape = {}, std::string_view parent = {});
    /// Adds "Right" + `name` as given, on the +x side, and "Left" + `name` as its mirror image. A parent that is a pair
    /// is named without its side.
    Figure& Pair(std::string_view name, Vector3 pivot, const Shape& shape = {}, std::string_view parent = {});
    /// Adds more to a joint, or to both of a pair. Throws when there is no such joint.
    Figure& Add(std::string_view joint, const Shape& shape);
    Figure& Moves(AnimatorControllerPtr controller);
    /// In place of the shadow that is fitted to its shapes; a strength of 0 gives none.
    Figure& Shadow(ShadowShape shadow);

    /// Gives `model` the joints as descendants, a skinned renderer, a shadow and, if it moves, an animator.
    GameObject& Build(GameObject& model) const;
    /// The joints and the renderer alone: a part to be stitched onto another figure's skeleton.
    void BuildSkin(GameObject& model) const;

    /// All of it at rest, as one rigid shape.
    Shape RestShape() const;

private:
    struct Part {
        std::string name;
        int parent;
        Vector3 pivot;
        Shape shape;
    };

    int IndexOf(std::string_view name) const;
    int Require(std::string_view name) const;
    const MeshPtr& Baked() const;

    std::vector<Part> parts_;
    AnimatorControllerPtr controller_;
    std::optional<ShadowShape> shadow_;
    mutable MeshPtr mesh_;
    mutable Bounds bounds_;
};

}  // namespace zarn::inline engine
