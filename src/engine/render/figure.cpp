/*
 * Gathers joints and their shapes, bakes them into one skinned mesh, and builds the matching node
 * tree under a model. A parent must be added before its children, so a part's index in `parts_`
 * serves as its bone index and its parent's node exists when it is needed. The mesh is baked on
 * first use and kept until a joint or shape is added.
 */
#include "engine/render/figure.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"

namespace zarn::inline engine {
namespace {

constexpr int kNone = -1;
constexpr float kShadowShare = 0.85f;  // Of the figure's footprint, which thin limbs and tails widen.

std::string Left(std::string_view name) {
    return fmt::format("Left{}", name);
}

std::string Right(std::string_view name) {
    return fmt::format("Right{}", name);
}

}  // namespace

Figure::Figure() : parts_{{std::string(joints::kRoot), kNone}} {}

Figure& Figure::Joint(std::string_view name, Vector3 pivot, const Shape& shape, std::string_view parent) {
    if (IndexOf(name) != kNone) throw Error(fmt::format("The figure already has a joint \"{}\"", name));
    // Without a body, IndexOf gives -1 and the maximum makes it 0, the root. The body itself lands
    // there too.
    const int parentIndex = parent.empty() ? std::max(IndexOf(joints::kBody), 0) : Require(parent);
    parts_.push_back({std::string(name), parentIndex, pivot, shape});
    mesh_.reset();
    return *this;
}

Figure& Figure::Pair(std::string_view name, Vector3 pivot, const Shape& shape, std::string_view parent) {
    // With parent "Arm", each hand goes on the arm of its own side. An unpaired parent such as
    // "Body" carries both.
    const bool sided = IndexOf(Right(parent)) != kNone;
    Joint(Right(name), pivot, shape, sided ? Right(parent) : parent);
    return Joint(Left(name), pivot * Vector3(-1, 1, 1), shape.Flipped(), sided ? Left(parent) : parent);
}

Figure& Figure::Add(std::string_view joint, const Shape& shape) {
    if (IndexOf(Right(joint)) != kNone) return Add(Right(joint), shape).Add(Left(joint), shape.Flipped());
    parts_[Require(joint)].shape += shape;
    mesh_.reset();
    return *this;
}

Figure& Figure::Moves(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    return *this;
}

Figure& Figure::Shadow(ShadowShape shadow) {
    shadow_ = shadow;
    return *this;
}

GameObject& Figure::Build(GameObject& model) const {
    BuildSkin(model);
    // The bounds are filled by `Baked`, which BuildSkin calls, so they must be read after it.
    const Vector3 size = bounds_.Size();
    const ShadowShape shadow =
        shadow_.value_or(ShadowShape{.size = Vector2(size.x, size.z) * kShadowShare, .height = size.y});
    if (shadow.strength > 0) model.Add<BlobShadow>(shadow);
    if (controller_) model.Add<Animator>(controller_);
    return model;
}

void Figure::BuildSkin(GameObject& model) const {
    auto& skin = model.Add<SkinnedMeshRenderer>(Baked());
    for (const Part& part : parts_) {
        const bool isRoot = part.parent == kNone;
        GameObject& joint = (isRoot ? model : *skin.bones[part.parent]).AddChild(part.name);
        // Pivots are in the figure's frame but nodes need the parent's: 0.6 high on a parent at
        // 0.5 becomes 0.1.
        joint.SetLocalPosition(isRoot ? part.pivot : part.pivot - parts_[part.parent].pivot);
        skin.bones.emplace_back(joint);
    }
    skin.rootBone = skin.bones.front();
}

Shape Figure::RestShape() const {
    Shape whole;
    for (const Part& part : parts_) whole += part.shape;
    return whole;
}

int Figure::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return found != parts_.end() ? static_cast<int>(found - parts_.begin()) : kNone;
}

int Figure::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index == kNone) throw Error(fmt::format("The figure has no joint \"{}\"", name));
    return index;
}

const MeshPtr& Figure::Baked() const {
    if (mesh_) return mesh_;
    Shape skin;
    // Each shape is moved so that its pivot is its bone's origin, as the joint's node will put it
    // back.
    for (int bone = 0; const Part& part : parts_) skin += part.shape.At(-part.pivot).OnBone(bone++);
    // The baked pieces all sit around the origin, so the size has to come from the shapes at rest.
    bounds_ = RestShape().GetBounds();
    return mesh_ = Mesh::From(skin);
}

}  // namespace zarn::inline engine
