/*
 * Collects the enabled renderers under a root that have nothing moving above them, and merges
 * their objects through a mesh baker. `taken_` remembers them until the next bake.
 */
#include "scene/visuals/terrain_baker.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/obstacles.h"
#include "scene/visuals/move_uvs.h"

namespace zarn::battle {

// A mesh moves with its parents, so they are searched as well.
bool TerrainBaker::KeepsStill(const GameObject& object) {
    return !object.FindInParents<RollingSaw>() && !object.FindInParents<MoveUVS>() &&
           !object.FindInParents<Rigidbody>() && !object.FindInParents<DamageZoneMovement>();
}

void TerrainBaker::Bake(const GameObject& root) {
    // This must precede the search below, which skips disabled renderers and would miss scenery
    // still switched off by the last bake.
    for (const Ref<ModelRenderer>& renderer : taken_) {
        if (renderer) renderer->SetEnabled(true);
    }
    taken_.clear();
    auto& baker = Node().GetOrAdd<MeshBaker>();
    std::vector<GameObject*> still;
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !KeepsStill(renderer->Node())) continue;
        taken_.emplace_back(renderer);
        still.push_back(&renderer->Node());
    }
    baker.Clear();
    baker.Add(still);
    baker.Apply();
}

}  // namespace zarn::battle
