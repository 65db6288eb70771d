/*
 * Turns one mesh entry of a level into a placed object: the randomizer yields a record, an offset
 * and a key, the piece comes from the pool that has that key, or else from the record's prefab,
 * and both routes end in the same placement.
 */
#include "scene/agents/mesh_maker.h"

#include "engine/core/console.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/pools/object_pool.h"

namespace zarn::battle {

namespace {

/// A piece whose renderers a level hid, such as water turned into a bridge, is whole again for the next level.
void ShowRenderersAgain(GameObject& piece) {
    for (MeshRenderer* renderer : piece.FindAllInChildren<MeshRenderer>(Inactive::Include)) renderer->SetEnabled(true);
}

}  // namespace

GameObject* MeshMaker::SpawnMesh(const config::MeshInfo& mesh, GameObject& parent) const {
    const auto [record, offset, key] = randomizer_.RandomizeMeshRecord(mesh.descriptor);
    GameObject* piece = nullptr;
    // A piece from the pool needs no record; only the other route looks up a template, and it logs
    // and returns null when there is none.
    if (pool_ != nullptr && pool_->HasPoolEx(key)) {
        piece = pool_->GetObjectEx(key);
        if (auto* pooled = piece ? piece->Find<PooledObject>() : nullptr) {
            pooled->OnReturn.Subscribe(Owner::Forever(), ShowRenderersAgain);
        }
    } else {
        const Template prefab = record ? Templates::Find(record->prefab) : Template();
        if (!prefab) {
            Console::LogError("Prefab " + (record ? record->id : key) + " is missing!");
            return nullptr;
        }
        piece = &prefab.Instantiate();
    }
    if (piece == nullptr) return nullptr;
    piece->SetParent(&parent);
    // The offset is added after the conversion to world space, so it is in world units; without
    // one the piece stands exactly at its listed position.
    piece->SetPosition(container_.ToWorld(mesh.position) + offset.value_or(Vector3(0)));
    piece->SetRotation(Euler(mesh.rotation));
    return piece;
}

}  // namespace zarn::battle
