/*
 * Indexes the bones under a mesh baker's skeleton by name once, then composes the body and armour
 * parts on them. `Bake` calls `Start` itself, so either may come first. `Start` may in turn bake
 * the initial set, and the `bonesMap_` it has filled by then ends that recursion.
 */
#include "scene/visuals/draskel_mesh_combiner.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::battle {

void DraskelMeshCombiner::Start() {
    if (bonesMap_) return;
    auto* baker = Node().FindInChildren<MeshBaker>();
    const GameObject* skeleton = baker ? baker->Node().FindChild(boneRootName) : nullptr;
    if (!skeleton) throw Error(Format("{0} has no mesh baker with a child {1}", Node().Path(), boneRootName));

    bonesMap_ = {.root = baker->Node(), .meshBaker = baker};
    skeleton->Walk(Inactive::Include, [this](GameObject& bone) {
        // Of bones that share a name, the last one visited stays in the map.
        bonesMap_->bones[bone.Name()] = bone;
        return false;
    });
    MeshStitcher::UpdateBounds(*baker);
    if (armorSet >= 0) Bake(armorSet, false);
}

void DraskelMeshCombiner::Bake(int armorSetId, bool forMenu) {
    Start();
    for (const Ref<GameObject>& part : parts_) {
        if (part) part->Destroy();
    }
    parts_ = MeshStitcher::ComposeMeshes(*bonesMap_, MeshNames(armorSetId, forMenu), std::nullopt, "", !forMenu);
}

std::vector<std::string> DraskelMeshCombiner::MeshNames(int armorSetId, bool forMenu) const {
    const std::string equipPath = "Hero/" + bodyPartsFolder + "/";
    const std::string set = armorSetId < 0 ? "default" : std::to_string(armorSetId);
    const std::string suffix = forMenu ? "_menu" : "";
    std::vector<std::string> names;
    if (hasBodyPrefab) names.push_back(Format("{0}Body/Prefabs/body{1}", equipPath, suffix));
    // Set 3 for a menu, with the folder `Draskel`, gives
    // `Hero/Draskel/Armor3/Prefabs/armor_3_body_menu` first.
    for (const std::string piece : {"body", "pants", "hair"}) {
        names.push_back(Format("{1}Armor{0}/Prefabs/armor_{0}_{2}{3}", set, equipPath, piece, suffix));
    }
    return names;
}

}  // namespace zarn::battle
