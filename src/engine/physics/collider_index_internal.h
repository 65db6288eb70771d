#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

struct ColliderProxy;

/// Boxes in the index are this much larger than their volumes, so that volumes that only touch are found too.
inline constexpr float kBoxSlack = 0.02f;

/// Whether two boxes, each grown by the slack, overlap.
inline bool BoxesMeet(const Bounds& first, const Bounds& second) {
    return glm::all(glm::lessThanEqual(first.min, second.max + Vector3(2 * kBoxSlack))) &&
           glm::all(glm::lessThanEqual(second.min, first.max + Vector3(2 * kBoxSlack)));
}

/// Whether a ray of length 1 meets the box, grown by the slack, within the distance.
bool Meets(const Ray& ray, float distance, const Bounds& box);

/// Where the enabled colliders are, in a tree for each layer, so that a question about a few layers never walks
/// through the crowds on the others.
class ColliderIndex {
public:
    ColliderIndex() = default;
    ColliderIndex(const ColliderIndex&) = delete;
    ColliderIndex& operator=(const ColliderIndex&) = delete;

    /// The proxy must not be in the index yet.
    void Insert(ColliderProxy& proxy, int layer, const Bounds& box);
    /// Does nothing for a proxy that is not in the index.
    void Remove(ColliderProxy& proxy);
    /// Its motion since the last move lets the tree leave room for the next few.
    void Move(ColliderProxy& proxy, const Bounds& box, Vector3 motion);

    /// Those on the layers whose boxes meet this one, appended.
    void Find(const Bounds& box, LayerMask layers, std::vector<ColliderProxy*>& found);
    /// Shows `visit` those on the layers whose boxes the ray meets within the distance, in the order in which it
    /// enters their boxes; `visit(proxy, distance)` returns how far the ray still looks. The direction is of length 1.
    template <class Visit>
    void Along(const Ray& ray, float distance, LayerMask layers, const Visit& visit);

private:
    /// A part of a tree, and where the ray enters its box.
    struct Reached {
        float entry;
        const btDbvtNode* node;

        bool operator>(const Reached& other) const { return entry > other.entry; }
    };

    template <class Visit>
    void ForEachTree(LayerMask layers, const Visit& visit);

    std::array<btDbvt, 32> trees_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
    std::vector<Reached> reached_;
};

// Nearest box first, so that the walk ends at the first volume hit instead of going through all that lie behind it.
template <class Visit>
void ColliderIndex::Along(const Ray& ray, float distance, LayerMask layers, const Visit& visit) {
    btVector3 inverse;
    unsigned int signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ray.direction[axis];
        inverse[axis] = step == 0 ? BT_LARGE_FLOAT : 1 / step;
        signs[axis] = step < 0;
    }
    const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
    const auto reach = [&](const btDbvtNode* node) {
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        float entry = 0;
        if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, distance)) return;
        reached_.push_back({std::max(entry, 0.f), node});
        std::ranges::push_heap(reached_, std::greater{});
    };

    reached_.clear();
    ForEachTree(layers, [&](const btDbvt& tree) { reach(tree.m_root); });
    while (!reached_.empty()) {
        std::ranges::pop_heap(reached_, std::greater{});
        const Reached next = reached_.back();
        reached_.pop_back();
        if (next.entry > distance) break;
        if (next.node->isinternal()) {
            reach(next.node->childs[0]);
            reach(next.node->childs[1]);
        } else {
            distance = visit(*static_cast<ColliderProxy*>(next.node->data), distance);
        }
    }
}

template <class Visit>
void ColliderIndex::ForEachTree(LayerMask layers, const Visit& visit) {
    for (; layers != 0; layers &= layers - 1) {
        const btDbvt& tree = trees_[std::countr_zero(layers)];
        if (tree.m_root != nullptr) visit(tree);
    }
}

}  // namespace zarn::inline engine
