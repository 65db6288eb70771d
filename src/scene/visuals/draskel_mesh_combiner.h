#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/mesh_stitcher.h"

namespace zarn::battle {

/// Dresses the hero's skeleton in a body and a set of armour. It needs a `MeshBaker` on the skeleton's parent.
class DraskelMeshCombiner final : public Component {
public:
    /// Finds the skeleton, unless that has been done.
    void Start();
    /// Replaces the parts. An id below 0 is the default set. Menus have parts of their own, and leave them unmerged.
    void Bake(int armorSetId, bool forMenu);
    std::vector<std::string> MeshNames(int armorSetId, bool forMenu) const;

    std::string bodyPartsFolder = "Draskel";
    std::string boneRootName = "Armature";
    bool hasBodyPrefab = true;
    int armorSet = -1;  ///< Worn from the start, unless below 0.

private:
    void OnStarted() override { Start(); }

    std::optional<MeshStitcher::MeshStitcherData> bonesMap_;
    MeshStitcher::Parts parts_;
};

}  // namespace zarn::battle
