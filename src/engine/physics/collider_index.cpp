#include "engine/physics/collider_index_internal.h"
#include "engine/physics/convex_internal.h"
#include "engine/physics/physics_world_internal.h"

namespace zarn::inline engine {
namespace {

/// Boxes are this much larger than their volumes, so that volumes that only touch are found too.
constexpr float kSlack = 0.02f;
/// A box that moves out of its place in the tree is given this much room, and room for this many more of its last
/// motion, before it is placed again.
constexpr float kRoom = 0.05f;
constexpr float kMovesAhead = 3;
/// A longer motion is a jump, which tells nothing of the next.
constexpr float kLongestMove = 1;

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min - Vector3(kSlack)), ToBullet(box.max + Vector3(kSlack)));
}

struct Gather : btDbvt::ICollide {
    explicit Gather(std::vector<ColliderProxy*>& list) : found(list) {}

    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

    std::vector<ColliderProxy*>& found;
};

}  // namespace

void ColliderIndex::Insert(ColliderProxy& proxy, int layer, const Bounds& box) {
    proxy.layer = layer;
    proxy.leaf = trees_.at(layer).insert(VolumeOf(box), &proxy);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    if (proxy.leaf == nullptr) return;
    trees_[proxy.layer].remove(proxy.leaf);
    proxy.leaf = nullptr;
}

void ColliderIndex::Move(ColliderProxy& proxy, const Bounds& box, Vector3 motion) {
    btDbvtVolume volume = VolumeOf(box);
    const Vector3 ahead = LengthSquared(motion) < kLongestMove * kLongestMove ? motion * kMovesAhead : Vector3();
    trees_[proxy.layer].update(proxy.leaf, volume, ToBullet(ahead), kRoom);
}

void ColliderIndex::Find(const Bounds& box, LayerMask layers, std::vector<ColliderProxy*>& found) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
    Gather gather(found);
    ForEachTree(layers, [&](const btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, gather); });
}

}  // namespace zarn::inline engine
