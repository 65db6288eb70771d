/*
 * Moves skinned parts onto a shared skeleton by matching bones by name, and hangs a weapon rigidly
 * on one joint. Each part template is instantiated just long enough to read its renderers: new
 * renderers that point at the skeleton's own bones are built under its root, then the temporary
 * copy is destroyed. The new parts can be merged by the skeleton's baker, after which the bounds
 * of the merged renderer are recalculated. The static flag `bake` turns off both the merge and the
 * bounds step.
 */
#include "foundation/mesh_stitcher.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace zarn::inline foundation {
namespace {

using Skeleton = MeshStitcher::MeshStitcherData;

Template FindOrWarn(std::string_view path) {
    Template found = Templates::Find(path);
    if (!found) Console::LogWarning(fmt::format("Resource '{}' doesn't exist!", path));
    return found;
}

void ResetTransform(GameObject& object) {
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(1);
}

GameObject& StitchMesh(const SkinnedMeshRenderer& source, const Skeleton& bonesMap) {
    GameObject& part = bonesMap.root->AddChild(source.Node().Name() + "_skinned");
    auto& skin = part.Add<SkinnedMeshRenderer>(source.GetMesh(), source.SharedMaterial());
    // An empty bone, or one with no namesake in the skeleton, leaves a null entry instead of being
    // dropped, so the bones after it keep the index they had in the source. A root bone with no
    // namesake is stricter: `Bone` throws.
    for (const Ref<GameObject>& bone : source.bones) {
        const auto found = bone ? bonesMap.bones.find(bone->Name()) : bonesMap.bones.end();
        skin.bones.push_back(found != bonesMap.bones.end() ? found->second : nullptr);
    }
    if (source.rootBone) skin.rootBone = bonesMap.Bone(source.rootBone->Name());
    return part;
}

void StitchObject(const Template& source, const Skeleton& bonesMap, MeshStitcher::Parts& newParts) {
    if (!source) return;
    // Owning the copy this way destroys it even when `StitchMesh` throws over a missing root bone.
    const std::unique_ptr<GameObject, void (*)(GameObject*)> copy(&source.Instantiate(),
                                                                  [](GameObject* object) { object->Destroy(); });
    for (const SkinnedMeshRenderer* renderer : copy->FindAllInChildren<SkinnedMeshRenderer>()) {
        newParts.emplace_back(StitchMesh(*renderer, bonesMap));
    }
}

GameObject& AttachFbx(std::string_view pathTemplate, GameObject& joint) {
    // The first lookup is silent, so a warning appears only when both fail: "{0}/sword" tries
    // "prefabs/sword", then "meshes/sword".
    Template model = Templates::Find(ReplaceAll(pathTemplate, "{0}", "prefabs"));
    if (!model) model = FindOrWarn(ReplaceAll(pathTemplate, "{0}", "meshes"));
    GameObject& object = model ? model.Instantiate(&joint) : joint.AddChild("MissingModel");
    ResetTransform(object);
    return object;
}

void Rebake(MeshBaker& meshBaker, const MeshStitcher::Parts& bakeParts) {
    if (!MeshStitcher::bake) return;
    std::vector<GameObject*> objects;
    for (const Ref<GameObject>& part : bakeParts) {
        // A rigid weapon stays out: merged, it would be left behind when its joint moves.
        if (const auto* renderer = part->FindInChildren<SkinnedMeshRenderer>()) objects.push_back(&renderer->Node());
    }
    // The order matters: the baker is emptied before it gets this set of parts, and the bounds are
    // read from its result, so they come after `Apply`.
    meshBaker.Clear();
    meshBaker.Add(objects);
    meshBaker.Apply();
    MeshStitcher::UpdateBounds(meshBaker);
}

}  // namespace

GameObject& MeshStitcher::MeshStitcherData::Bone(std::string_view name) const {
    // The map's `std::less<>` lets a string_view be looked up without building a string.
    const auto found = bones.find(name);
    if (found == bones.end()) throw Error(fmt::format("The skeleton has no bone \"{}\"", name));
    return *found->second;
}

MeshStitcher::Parts MeshStitcher::ComposeMeshes(const MeshStitcherData& bonesMap,
                                                const std::vector<std::string>& meshNames,
                                                const std::optional<std::string>& weaponMeshName,
                                                std::string_view weaponJoint, bool rebake) {
    Parts newParts;
    for (const std::string& name : meshNames) StitchObject(FindOrWarn(name), bonesMap, newParts);
    if (weaponMeshName) {
        // An empty joint name means the default joint. The lookup happens only when a weapon is
        // asked for, so a skeleton without that joint can still be dressed.
        GameObject& joint = bonesMap.Bone(weaponJoint.empty() ? DefaultWeaponJoint : weaponJoint);
        newParts.emplace_back(AttachWeapon(*weaponMeshName, joint, *bonesMap.root));
    }
    if (rebake) Rebake(*bonesMap.meshBaker, newParts);
    return newParts;
}

MeshStitcher::Parts MeshStitcher::ComposeFromPrefabs(const MeshStitcherData& bonesMap,
                                                     const std::vector<Template>& templates) {
    Parts newParts;
    // Empty templates are skipped without a warning here, as there is no name to report.
    for (const Template& source : templates) StitchObject(source, bonesMap, newParts);
    Rebake(*bonesMap.meshBaker, newParts);
    return newParts;
}

GameObject& MeshStitcher::AttachWeapon(std::string_view path, GameObject& joint, const GameObject& root) {
    GameObject& weapon = AttachFbx(path, joint);
    weapon.SetLayer(root.Layer());
    if (const auto* renderer = weapon.FindInChildren<Renderer>()) renderer->Node().SetLayer(root.Layer());
    return weapon;
}

void MeshStitcher::UpdateBounds(MeshBaker& meshBaker) {
    if (!bake) return;
    const auto renderers = meshBaker.Result().FindAllInChildren<SkinnedMeshRenderer>();
    // The first enabled renderer under the baker's result is taken as the merged one.
    const auto found = std::ranges::find_if(renderers, &SkinnedMeshRenderer::IsEnabled);
    if (found == renderers.end()) return Console::LogWarning("MeshStitcher.UpdateBounds: SkinnedMeshRenderer is null!");

    SkinnedMeshRenderer& merged = **found;
    if (forceUpdateOffscreen) {
        Console::LogWarning("SMR: " + merged.Node().Name());
        merged.updateWhenOffscreen = true;
    }
    // Checked after the offscreen flag is set, so that setting applies even to a mesh without
    // bones.
    if (merged.bones.empty()) return Console::LogWarning("MeshStitcher.UpdateBounds: bones length is 0!");
    merged.RecalculateBounds();
}

}  // namespace zarn::inline foundation
