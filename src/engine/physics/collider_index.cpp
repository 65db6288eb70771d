#include "engine/physics/collider_index_internal.h"
#include "engine/physics/convex_internal.h"
#include "engine/physics/physics_world_internal.h"

namespace zarn::inline engine {
namespace {

/// A box that moves out of its place in the tree is given this much room, and room for this many more of its last
/// motion, before it is placed again.
constexpr float kRoom = 0.05f;
constexpr float kMovesAhead = 3;
/// A longer motion is a jump, which tells nothing of the next.
constexpr float kLongestMove = 1;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min - Vector3(kBoxSlack)), ToBullet(box.max + Vector3(kBoxSlack)));
}

struct Gather : btDbvt::ICollide {
    explicit Gather(std::vector<ColliderProxy*>& list) : found(list) {}

    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::vector<ColliderProxy*>& found;
};

}  // namespace

bool Meets(const Ray& ray, float distance, const Bounds& box) {
    float entry = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis], step = ray.direction[axis];
        const float low = box.min[axis] - kBoxSlack, high = box.max[axis] + kBoxSlack;
        if (step == 0) {
            if (from < low || from > high) return false;
            continue;
        }
        const float first = (low - from) / step, second = (high - from) / step;
        entry = std::max(entry, std::min(first, second));
        distance = std::min(distance, std::max(first, second));
        if (entry > distance) return false;
    }
    return true;
}

namespace {

Bounds BoundsOf(const btDbvtVolume& volume) {
    return {FromBullet(volume.Mins()), FromBullet(volume.Maxs())};
}

bool Holds(const Bounds& outer, const btDbvtVolume& inner) {
    return glm::all(glm::lessThanEqual(outer.min, FromBullet(inner.Mins()))) &&
           glm::all(glm::lessThanEqual(FromBullet(inner.Maxs()), outer.max));
}

}  // namespace

void ColliderIndex::Insert(ColliderProxy& proxy, int layer, const Bounds& box) {
    proxy.layer = layer;
    proxy.leaf = trees_.at(layer).insert(VolumeOf(box), &proxy);
    proxy.room = BoundsOf(proxy.leaf->volume);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf == nullptr) return;
    trees_[proxy.layer].remove(proxy.leaf);
    proxy.leaf = nullptr;
}

void ColliderIndex::Move(ColliderProxy& proxy, const Bounds& box, Vector3 motion) {
    // Most moves stay inside the room, which the proxy keeps a copy of so as not to look at the leaf.
    btDbvtVolume volume = VolumeOf(box);
    if (Holds(proxy.room, volume)) return;
    const Vector3 ahead = LengthSquared(motion) < kLongestMove * kLongestMove ? motion * kMovesAhead : Vector3();
    trees_[proxy.layer].update(proxy.leaf, volume, ToBullet(ahead), kRoom);
    proxy.room = BoundsOf(proxy.leaf->volume);
}

void ColliderIndex::Find(const Bounds& box, LayerMask layers, std::vector<ColliderProxy*>& found) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    Gather gather(found);
    ForEachTree(layers, [&](const btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, gather); });
}

}  // namespace zarn::inline engine
