#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/templates.h"
#include "engine/render/mesh_baker.h"

namespace zarn::inline foundation {

/// Dresses a skeleton in skinned parts that were made for one with the same bone names, and merges them.
class MeshStitcher {
public:
    /// The skeleton that parts are stitched onto.
    struct MeshStitcherData {
        std::map<std::string, Ref<GameObject>, std::less<>> bones;
        Ref<GameObject> root;  ///< Parts are placed under it and take its layer.
        Ref<MeshBaker> meshBaker;

        /// Throws when there is no such bone.
        GameObject& Bone(std::string_view name) const;
    };

    using Parts = std::vector<Ref<GameObject>>;

    static constexpr std::string_view DefaultWeaponJoint = "RightHand";
    /// When false, parts are never merged.
    static inline bool bake = true;
    static inline bool forceUpdateOffscreen = false;

    /// Gives the new parts, the weapon last. A missing template is warned about and skipped.
    static Parts ComposeMeshes(const MeshStitcherData& bonesMap, const std::vector<std::string>& meshNames,
                               const std::optional<std::string>& weaponMeshName, std::string_view weaponJoint,
                               bool rebake = true);
    static Parts ComposeFromPrefabs(const MeshStitcherData& bonesMap, const std::vector<Template>& templates);
    /// "{0}" in `path` stands for "prefabs", or failing that for "meshes". A missing weapon gives an empty object.
    static GameObject& AttachWeapon(std::string_view path, GameObject& joint, const GameObject& root);
    static void UpdateBounds(MeshBaker& meshBaker);
};

}  // namespace zarn::inline foundation
