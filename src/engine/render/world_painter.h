#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"

namespace zarn::inline engine {

class MultisampleTarget;
class RenderTexture;

/// Turns draw lists into GL calls, and keeps the GL copies of meshes. Needs a current context for all of its life.
class WorldPainter {
public:
    WorldPainter();
    ~WorldPainter();

    /// Draws into the camera's texture, or else the bound framebuffer. Leaves depth tests, culling and blending off.
    void Draw(const Camera& camera, const DrawList& list, int samples);
    /// Leaves the bound framebuffer and viewport as they were.
    void Blit(RenderTexture& source, RenderTexture& destination, const ImagePass& pass);
    void ForgetDeadMeshes();

private:
    struct GpuMesh {
        explicit GpuMesh(const Mesh& mesh);

        VertexLayout layout;
        GpuBuffer vertices;
        GpuBuffer indices{GpuBuffer::Kind::Indices};
    };

    void DrawShadowMap(const DrawList& list);
    void DrawSilhouettes(const Camera& camera, const DrawList& list);
    Texture& FadeOrWhite(Texture* fade);
    /// Binds the texture that the meshes' shadows come from; null for none.
    const Texture* BindShadows(const Camera& camera, const DrawList& list);
    void DrawScene(const Camera& camera, const DrawList& list);
    void DrawMeshes(const Camera& camera, const DrawList& list, bool blended);
    void DrawSky(const DrawList& list);
    void DrawQuads(const DrawList& list);
    enum class Shadows { None, Blobs, Projected, ProjectedDirectOnly };
    const ShaderProgram& MeshProgram(const DrawList::MeshState& state, Shadows shadows);
    MultisampleTarget& SmoothTarget(int width, int height, int samples, bool forTexture);

    std::map<std::string, ShaderProgram> meshPrograms_;
    ShaderProgram skyProgram_;
    ShaderProgram effectProgram_;
    ShaderProgram pictureProgram_;
    ShaderProgram shadowProgram_;
    ShaderProgram silhouetteProgram_;
    ShaderProgram blurProgram_;
    std::unique_ptr<Texture> white_;  ///< The fade of what has none.
    VertexLayout noVertices_;
    GpuBuffer instances_{GpuBuffer::Kind::Uniforms};
    GpuBuffer stream_;
    VertexLayout quadLayout_;
    VertexLayout shadowLayout_;
    std::unique_ptr<RenderTexture> shadowMap_;
    std::unique_ptr<MultisampleTarget> smoothScreen_;
    std::unique_ptr<MultisampleTarget> smoothTexture_;
    std::map<std::weak_ptr<const Mesh>, GpuMesh, std::owner_less<>> meshes_;
};

}  // namespace zarn::inline engine
