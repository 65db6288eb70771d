/*
 * Switches renderers off and shows their geometry through a few merged ones. `Add` or
 * `BakeChildrenOf` fills `sources_`; `Apply` then removes the previous result and rebuilds it,
 * grouping rigid sources by patch, layer and material, and skinned ones by layer and material.
 * Rigid patches become children of the result object, while skinned meshes become components on
 * it.
 */
#include "engine/render/mesh_baker.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr float kPatchSize = 24;  // Metres.
// `BoneSlot` returns a `uint8_t`, which ends at 255.
constexpr size_t kMaxBones = 256;

/// What becomes one renderer.
struct Merge {
    // `MergeFor` fills the first three fields by position, so keep their order.
    MaterialPtr material;
    int layer;
    glm::vec2 patch;
    Shape shape;
    std::vector<Ref<GameObject>> bones;
    Ref<GameObject> rootBone;
};

Merge& MergeFor(std::vector<Merge>& merges, const ModelRenderer& source, glm::vec2 patch = {}) {
    // Materials are compared by value, so equal copies merge too. The returned reference holds
    // only until the next call, which may grow the vector.
    const auto found = std::ranges::find_if(merges, [&](const Merge& merge) {
        return merge.patch == patch && merge.layer == source.Node().Layer() &&
               *merge.material == *source.SharedMaterial();
    });
    return found != merges.end() ? *found : merges.emplace_back(source.SharedMaterial(), source.Node().Layer(), patch);
}

uint8_t BoneSlot(Merge& merge, const Ref<GameObject>& bone) {
    const size_t slot = std::ranges::find(merge.bones, bone) - merge.bones.begin();
    if (slot == kMaxBones) throw Error("Too many bones to merge into one mesh");
    if (slot == merge.bones.size()) merge.bones.push_back(bone);
    return static_cast<uint8_t>(slot);
}

}  // namespace

void MeshBaker::Add(const std::vector<GameObject*>& objects) {
    for (const GameObject* object : objects) {
        for (ModelRenderer* renderer : object ? object->FindAll<ModelRenderer>() : std::vector<ModelRenderer*>()) {
            renderer->SetEnabled(false);
            if (std::ranges::find(sources_, Ref(renderer)) == sources_.end()) sources_.emplace_back(renderer);
        }
    }
}

void MeshBaker::Apply() {
    // A source may have been destroyed or have lost its mesh since it was added, and the merging
    // below dereferences both.
    std::erase_if(sources_, [](const Ref<ModelRenderer>& source) { return !source || !source->GetMesh(); });
    for (ModelRenderer* merged : Result().FindAll<ModelRenderer>()) merged->Destroy();
    Result().DestroyChildren();
    MergeRigid();
    MergeSkinned();
}

void MeshBaker::BakeChildrenOf(const GameObject& root) {
    Clear();
    for (MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        // The baker's own patches turn up here when it stands under `root`.
        if (!renderer->IsEnabled() || renderer->Node().IsInside(Result())) continue;
        renderer->SetEnabled(false);
        sources_.emplace_back(renderer);
    }
    Apply();
}

GameObject& MeshBaker::Result() {
    if (!result_) result_ = Node().AddChild("CombinedMesh");
    return *result_;
}

void MeshBaker::MergeRigid() {
    const Matrix4 toResult = glm::inverse(Result().LocalToWorld());
    std::vector<Merge> merges;
    for (const Ref<ModelRenderer>& source : sources_) {
        if (!dynamic_cast<MeshRenderer*>(source.Get())) continue;
        // Patches are centred on multiples of 24 metres: a centre at x = 30 gives 1.25, so patch
        // 1, from 12 to 36. Height is ignored.
        const Vector3 patch = glm::round(source->WorldBounds().Center() / kPatchSize);
        // The colour goes into the vertices, since sources of different colours can end up in one
        // renderer. Positions are in the result's space, so the patches move if it does.
        MergeFor(merges, *source, {patch.x, patch.z}).shape +=
            source->GetMesh()->ToShape().Tinted(source->color).Transformed(toResult * source->Node().LocalToWorld());
    }
    for (const Merge& merge : merges) AddShape(Result(), "Patch", merge.shape, merge.material).SetLayer(merge.layer);
}

void MeshBaker::MergeSkinned() {
    std::vector<Merge> merges;
    for (const Ref<ModelRenderer>& source : sources_) {
        const auto* skin = dynamic_cast<SkinnedMeshRenderer*>(source.Get());
        if (!skin) continue;
        Merge& merge = MergeFor(merges, *skin);
        std::vector<MeshVertex> vertices = skin->GetMesh()->ToShape().Vertices();
        for (MeshVertex& vertex : vertices) {
            // Renumbers from the source's bone list to the merged one. An index beyond the
            // source's list gets a null bone, whose part is not shown.
            vertex.bone = BoneSlot(merge, vertex.bone < skin->bones.size() ? skin->bones[vertex.bone] : nullptr);
        }
        // Needs no transform, since skinned vertices are stored in the space of their bone.
        merge.shape += Shape(std::move(vertices));
        if (!merge.rootBone) merge.rootBone = skin->rootBone;
    }
    for (const Merge& merge : merges) {
        auto& skin = Result().Add<SkinnedMeshRenderer>(Mesh::From(merge.shape), merge.material);
        skin.bones = merge.bones;
        skin.rootBone = merge.rootBone;
    }
}

}  // namespace zarn::inline engine
