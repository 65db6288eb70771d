#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"

namespace zarn::inline engine {

class Camera;
class Light;

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    ColorBytes color;
    float edge = 0;  ///< Above 0, the texture holds distances and the quad is filled where they exceed this.
};

/// A corner of a blob in the shadow map. Lengths are metres in the caster's own frame.
struct ShadowVertex {
    Vector2 mapPosition;
    Vector2 local;
    Vector4 halfSizeAndLean;
    Vector4 look;  ///< Corner radius, strength, world height, and 1 for a prop.
};

/// What one camera sees, sorted and merged into as few draw calls as keep the picture right. It knows no GL.
class DrawList {
public:
    /// Vectors of instance data that one draw call can read: the least that OpenGL ES 3 promises.
    static constexpr int kInstanceCapacity = 1024;
    /// Colour, overlay, texture placement, and glow with additiveness; three rows for each bone follow.
    static constexpr int kInstanceHeader = 4;

    /// Quads are drawn after all meshes, a layer at a time.
    enum class QuadLayer { Effects, Pictures, OnTop };

    struct MeshState {
        const Mesh* mesh;
        Texture* texture;
        bool blended, doubleSided, shadowed;

        auto operator<=>(const MeshState&) const = default;
    };

    struct MeshBatch {
        MeshState state;
        MeshPtr mesh;
        int firstVector, stride, instances;
    };

    struct QuadBatch {
        Texture* texture;
        QuadLayer layer;
        int firstVertex, vertexCount;
    };

    struct View {
        /// Which way a picture that turns to the camera lies.
        struct Facing {
            Vector3 right, up;
        };

        Vector3 position, right, up, forward;
        Matrix4 viewProjection;
        bool orthographic;
        float fogStart, fogRate;
        Vector3 sunDirection;
        Color sunColor;
        bool billboardsFacePosition;

        /// The view's own axes, or, when the quality has pictures face the camera's position, those square to the line
        /// from the point to a perspective camera, so that one by the screen's edge turns towards it.
        Facing FacingAt(Vector3 point) const;
    };

    /// The square of ground, and the range of heights, that the shadow map covers.
    struct ShadowArea {
        Vector2 corner;
        float side;
        float bottom, top;
    };

    /// `sun` may be null.
    void Begin(const Camera& camera, const Light* sun);
    bool Sees(const Bounds& bounds) const;

    /// `bones` has a matrix for each bone of the mesh; a rigid mesh has one.
    void AddMesh(const ModelRenderer& renderer, std::span<const Matrix4> bones, bool takesShadows);
    void AddShadow(const GameObject& caster, const ShadowShape& shape);
    /// Starts a group of quads that is sorted as a whole, as if it were `behind` metres further away.
    void BeginQuads(const Renderer& renderer, Texture& texture, QuadLayer layer, float behind = 0);
    /// Corners go round from the one at `uv.min`, along u first.
    void AddQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color color, float additive = 0,
                 float edge = 0);
    void AddQuad(const std::array<QuadVertex, 4>& corners);
    /// The stored form of a quad's colour: faded by fog, and premultiplied.
    ColorBytes QuadColor(Vector3 position, Color color, float additive) const;

    void Finish();

    const View& GetView() const { return view_; }
    /// The solid batches come first.
    const std::vector<MeshBatch>& MeshBatches() const { return meshBatches_; }
    const std::vector<Vector4>& InstanceData() const { return instanceData_; }
    const std::vector<QuadBatch>& QuadBatches() const { return quadBatches_; }
    const std::vector<QuadVertex>& QuadVertices() const { return quadVertices_; }
    const std::vector<ShadowVertex>& ShadowVertices() const { return shadowVertices_; }
    const ShadowArea& GetShadowArea() const { return shadowArea_; }
    /// In clip space, covering the whole view; empty when the camera clears to `BackgroundColor` instead.
    const std::vector<QuadVertex>& SkyVertices() const { return skyVertices_; }
    /// What the camera's picture starts from, not premultiplied: its own colour, or its sky's when that is one colour
    /// wherever it looks, as it is for a camera that looks down into a sky whose nadir is its horizon.
    Color BackgroundColor() const { return backgroundColor_; }

private:
    struct MeshItem {
        MeshState state;
        const ModelRenderer* renderer;
        float depth;
        int firstVector, stride;
        Rect ground;  ///< What it covers of the ground, in x and z.
        float groupDepth = 0;
    };

    struct QuadItem {
        Texture* texture;
        QuadLayer layer;
        int order;
        float depth;
        size_t firstVertex, endVertex;
    };

    float DepthOf(Vector3 point) const { return glm::dot(point - view_.position, view_.forward); }
    void PlaceShadowArea();
    void SkipShadowsThatMissLargeMeshes();
    void BuildSky();
    void SortMeshes();
    void BatchMeshes();
    void BatchQuads();

    const Camera* camera_ = nullptr;
    View view_{};
    std::array<Vector4, 6> planes_;
    ShadowArea shadowArea_{};

    std::vector<MeshItem> meshItems_;
    std::vector<Vector4> looseInstanceData_;
    std::vector<QuadItem> quadItems_;
    std::vector<QuadVertex> looseQuadVertices_;

    std::vector<MeshBatch> meshBatches_;
    std::vector<Vector4> instanceData_;
    std::vector<QuadBatch> quadBatches_;
    std::vector<QuadVertex> quadVertices_;
    std::vector<ShadowVertex> shadowVertices_;
    std::vector<Rect> shadowGrounds_;  ///< What each blob covers, in x and z.
    std::vector<QuadVertex> skyVertices_;
    Color backgroundColor_;
};

}  // namespace zarn::inline engine
