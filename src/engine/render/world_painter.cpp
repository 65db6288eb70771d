/*
 * Renders a camera's draw list through OpenGL ES 3 in a fixed order: shadow map, sky, solid
 * meshes, blended meshes, quads. Later stages rely on the depth and blend state that earlier ones
 * leave. A camera that asks for a silhouette and has a target texture takes a shorter path that
 * records only coverage and depth. Mesh buffers are built when a batch first needs them and then
 * reused, while sky, quads and shadow shapes share one stream buffer that is refilled before each
 * of them draws.
 */
#include "engine/render/world_painter.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/platform/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/multisample_target.h"
#include "engine/render/texture.h"
#include "engine/render/world_shaders_internal.h"

namespace zarn::inline engine {
namespace {

constexpr int kImageUnit = 0;
constexpr int kShadowUnit = 1;
/// Metres beyond a caster's surface, along the sunlight, where its shadow begins: the depth's steps and the map's
/// texels would shade the caster itself nearer than that.
constexpr float kProjectedShadowBias = 0.25f;

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

template <class T>
void Upload(const GpuBuffer& buffer, const std::vector<T>& items) {
    buffer.Upload(items.data(), items.size() * sizeof(T));
}

// Bottom and span of the shadowed heights. The shadow pass divides by the span and the mesh shader
// multiplies by it, so both need the same pair: with bottom -2 and top 6 it is (-2, 8), a caster
// at height 4 is stored as 0.75, and that reads back as 6 above the bottom.
Vector2 ShadowHeights(const DrawList& list) {
    return {list.GetShadowArea().bottom, list.GetShadowArea().top - list.GetShadowArea().bottom};
}

void SetViewUniforms(const ShaderProgram& program, const Camera& camera, const DrawList& list) {
    const DrawList::View& view = list.GetView();
    const DrawList::ShadowArea& area = list.GetShadowArea();
    program.Set("viewProjection", view.viewProjection);
    // The dot product of this plane with a world point is the point's fog: distance along the view
    // direction, less the start, times the rate. With a start of 20 and a rate of 0.05, a point 30
    // ahead gets 0.5.
    program.Set("fogPlane",
                Vector4(view.forward, -glm::dot(view.forward, view.position) - view.fogStart) * view.fogRate);
    program.Set("fogColor", Rgb(camera.environment.horizon));
    program.Set("toSun", -view.sunDirection);
    program.Set("sunColor", Rgb(view.sunColor));
    program.Set("ambientAbove", Rgb(camera.environment.ambientAbove));
    program.Set("ambientBelow", Rgb(camera.environment.ambientBelow));
    program.Set("shadowArea", Vector4(area.corner, 1 / area.side, camera.shadows.opacity));
    program.Set("shadowHeights", ShadowHeights(list));
    program.Set("shadowLoss", 1.f - Rgb(camera.shadows.color));
    program.Set("shadowMap", kShadowUnit);
    const ProjectedShadow& projected = camera.projectedShadow;
    // From here the projected shadow's opacity and colour replace the blob values set above.
    if (!projected.texture) return;
    program.Set("shadowMatrix", projected.matrix);
    program.Set("shadowArea", Vector4(area.corner, 1 / area.side, projected.opacity));
    program.Set("shadowLoss", 1.f - Rgb(projected.color));
    // Turns a difference in map depth into multiples of the bias. A range of 50 gives 200, so a
    // depth difference of 0.005, a quarter of a metre, comes out as 1, where the shader lets
    // shadow begin.
    program.Set("shadowDepthScale", projected.depthRange / kProjectedShadowBias);
}

}  // namespace

WorldPainter::GpuMesh::GpuMesh(const Mesh& mesh) {
    // Bound before the uploads and attribute calls, since a GL vertex array records the index
    // buffer and attribute sources set while it is bound. The locations below must match those in
    // the mesh vertex shader.
    layout.Bind();
    Upload(vertices, mesh.Vertices());
    Upload(indices, mesh.Indices());
    VertexLayout::Floats(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    VertexLayout::Floats(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    VertexLayout::Floats(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    VertexLayout::Bytes(3, sizeof(MeshVertex), offsetof(MeshVertex, color));
    VertexLayout::Bytes(4, sizeof(MeshVertex), offsetof(MeshVertex, bone));
}

WorldPainter::WorldPainter()
    : skyProgram_(kQuadVertexShader, kQuadFragmentShader),
      effectProgram_(kQuadVertexShader, kQuadFragmentShader, "#define TEXTURED\n"),
      pictureProgram_(kQuadVertexShader, kQuadFragmentShader, "#define FIELDS\n"),
      shadowProgram_(kShadowVertexShader, kShadowFragmentShader),
      silhouetteProgram_(kMeshVertexShader, kSilhouetteFragmentShader, "#define SILHOUETTE\n"),
      blurProgram_(kImageVertexShader, kImageFragmentShader) {
    stream_.Bind();
    quadLayout_.Bind();
    VertexLayout::Floats(0, 3, sizeof(QuadVertex), offsetof(QuadVertex, position));
    VertexLayout::Floats(1, 2, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    VertexLayout::Bytes(2, sizeof(QuadVertex), offsetof(QuadVertex, color));
    VertexLayout::Floats(3, 1, sizeof(QuadVertex), offsetof(QuadVertex, edge));
    shadowLayout_.Bind();
    for (int location = 0; location < 3; ++location) {
        VertexLayout::Floats(location, 4, sizeof(ShadowVertex), location * sizeof(Vector4));
    }
}

WorldPainter::~WorldPainter() = default;

void WorldPainter::Draw(const Camera& camera, const DrawList& list, int samples) {
    GLint screen = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // GL clears obey the scissor rectangle, so one left on could leave part of the target
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    if (camera.silhouette && camera.targetTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, camera.targetTexture->Framebuffer());
        glViewport(0, 0, camera.targetTexture->Width(), camera.targetTexture->Height());
        DrawSilhouettes(camera, list);
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
        return;
    }
    DrawShadowMap(list);

    const glm::ivec2 size = camera.PixelSize();
    const GLuint destination = camera.targetTexture ? camera.targetTexture->Framebuffer() : screen;
    // A kept background lives in the destination, and a multisample target would not contain it,
    // so such cameras draw directly.
    const bool smooth = samples > 1 && camera.background != Camera::Background::Keep;
    MultisampleTarget* target =
        smooth ? &SmoothTarget(size.x, size.y, samples, destination != GLuint(screen)) : nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : destination);
    glViewport(0, 0, size.x, size.y);
    DrawScene(camera, list);
    if (target) target->ResolveInto(destination);

    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    // The scene ends with depth writes off, and a later depth clear would do nothing with the mask
    // left that way.
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void WorldPainter::Blit(RenderTexture& source, RenderTexture& destination, const ImagePass& pass) {
    GLint previous = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, destination.Framebuffer());
    glViewport(0, 0, destination.Width(), destination.Height());
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(capability);
    blurProgram_.Use();
    blurProgram_.Set("source", kImageUnit);
    blurProgram_.Set("fade", kShadowUnit);
    source.Bind(kImageUnit);
    FadeOrWhite(pass.fade).Bind(kShadowUnit);
    const Vector2 texel = 1.f / Vector2(source.Width(), source.Height());
    const bool across = pass.kind == ImagePass::Kind::BlurAcross;
    // Steps along one axis only, so blurring both ways takes two passes. A source 200 wide with a
    // blur size of 2 steps by 0.01 across and 0 down. A size of 0 reads one spot with weights that
    // sum to 1, which leaves a copy times the fade.
    blurProgram_.Set("blurStep", Vector2(across ? texel.x : 0, across ? 0 : texel.y) * pass.blurSize);
    noVertices_.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// A missing fade becomes a single white texel, made on first need and kept, so the shaders can
// multiply by the fade without a variant for having none.
Texture& WorldPainter::FadeOrWhite(Texture* fade) {
    if (fade) return *fade;
    if (!white_) {
        white_ = std::make_unique<Texture>(1, 1);
        white_->Fill([](Vector2) { return kWhite; });
    }
    return *white_;
}

// Keys are weak and ordered by owner, so they stay in order after a mesh dies, and a new mesh at
// the same address is not taken for the old one.
void WorldPainter::ForgetDeadMeshes() {
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

MultisampleTarget& WorldPainter::SmoothTarget(int width, int height, int samples, bool forTexture) {
    std::unique_ptr<MultisampleTarget>& target = forTexture ? smoothTexture_ : smoothScreen_;
    if (!target || !target->Fits(width, height, samples)) {
        target = std::make_unique<MultisampleTarget>(width, height, samples);
    }
    return *target;
}

void WorldPainter::DrawShadowMap(const DrawList& list) {
    // The map may still be null or hold an earlier list's shadows here; BindShadows makes the same
    // test before using it.
    if (list.ShadowVertices().empty()) return;
    const int size = QualitySettings::Current().ShadowMapSize();
    if (!shadowMap_ || shadowMap_->Width() != size) shadowMap_ = std::make_unique<RenderTexture>(size, size);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->Framebuffer());
    glViewport(0, 0, size, size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Keeps the larger value of each channel, so overlapping casters don't add up to a darker
    // patch and their order doesn't matter. The equation is put back below, as the blended passes
    // need addition.
    glBlendEquation(GL_MAX);
    shadowProgram_.Use();
    shadowProgram_.Set("shadowHeights", ShadowHeights(list));
    shadowLayout_.Bind();
    Upload(stream_, list.ShadowVertices());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.ShadowVertices().size()));
    glBlendEquation(GL_FUNC_ADD);
    shadowMap_->Bind(kShadowUnit);
}

// The nearest surface to the camera wins each pixel through the depth test; see-through meshes cast nothing.
void WorldPainter::DrawSilhouettes(const Camera& camera, const DrawList& list) {
    // A depth clear is ignored while depth writes are off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    Upload(instances_, list.InstanceData());
    silhouetteProgram_.Use();
    silhouetteProgram_.Set("viewProjection", list.GetView().viewProjection);
    silhouetteProgram_.Set("fade", kShadowUnit);
    silhouetteProgram_.Set("targetSize", camera.PixelSize());
    FadeOrWhite(camera.silhouetteFade.get()).Bind(kShadowUnit);
    for (const DrawList::MeshBatch& batch : list.MeshBatches()) {
        if (batch.state.blended) continue;
        silhouetteProgram_.Set("stride", batch.stride);
        // Binds the full capacity however few instances there are, since GL requires a uniform
        // range at least as large as the shader's block.
        instances_.BindRange(batch.firstVector * sizeof(Vector4), DrawList::kInstanceCapacity * sizeof(Vector4));
        // Builds the GPU copy only if the mesh has no entry yet. The key does not keep the mesh
        // alive.
        meshes_.try_emplace(batch.mesh, *batch.mesh).first->second.layout.Bind();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Indices().size()), GL_UNSIGNED_INT,
                                nullptr, batch.instances);
    }
}

// The sky goes first and over every pixel, in place of clearing the colour: drawn last, where nothing covers it, it
// costs a depth test on every pixel besides.
void WorldPainter::DrawScene(const Camera& camera, const DrawList& list) {
    glDepthMask(GL_TRUE);
    // Depth and stencil share their pixels, which are cleared in one sweep only when both are asked for.
    GLbitfield planes = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (camera.background != Camera::Background::Keep && list.SkyVertices().empty()) {
        const Color back = Premultiplied(list.BackgroundColor());
        glClearColor(back.r, back.g, back.b, back.a);
        planes |= GL_COLOR_BUFFER_BIT;
    }
    glClear(planes);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND}) glDisable(capability);
    DrawSky(list);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    Upload(instances_, list.InstanceData());
    DrawMeshes(camera, list, false);

    // Blended surfaces are hidden by solid ones but write no depth, so they don't cut holes in
    // each other and blend in the list's order.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive multiplied by their alpha, so one blend function serves both kinds: an alpha
    // of 0 with a bright colour adds light, and an alpha of 1 covers.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(camera, list, true);
    DrawQuads(list);
}

void WorldPainter::DrawMeshes(const Camera& camera, const DrawList& list, bool blended) {
    const Texture* shadowTexture = BindShadows(camera, list);
    const ProjectedShadow& projected = camera.projectedShadow;
    // A projected texture wins over blobs when both are there. This has to agree with BindShadows,
    // whose choice decides how the map's channels must be read.
    const Shadows shadows = !shadowTexture              ? Shadows::None
                            : !projected.texture        ? Shadows::Blobs
                            : projected.directLightOnly ? Shadows::ProjectedDirectOnly
                                                        : Shadows::Projected;
    const ShaderProgram* current = nullptr;
    for (const DrawList::MeshBatch& batch : list.MeshBatches()) {
        if (batch.state.blended != blended) continue;
        const ShaderProgram& program = MeshProgram(batch.state, batch.state.shadowed ? shadows : Shadows::None);
        // Programs live in a map whose elements never move, so their addresses identify them even
        // when MeshProgram adds another. The view uniforms are set again only when the program
        // changes.
        if (std::exchange(current, &program) != &program) {
            program.Use();
            SetViewUniforms(program, camera, list);
        }
        program.Set("stride", batch.stride);
        if (batch.state.texture) batch.state.texture->Bind(kImageUnit);
        Switch(GL_CULL_FACE, !batch.state.doubleSided);
        instances_.BindRange(batch.firstVector * sizeof(Vector4), DrawList::kInstanceCapacity * sizeof(Vector4));
        meshes_.try_emplace(batch.mesh, *batch.mesh).first->second.layout.Bind();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Indices().size()), GL_UNSIGNED_INT,
                                nullptr, batch.instances);
    }
    glDisable(GL_CULL_FACE);
}

const Texture* WorldPainter::BindShadows(const Camera& camera, const DrawList& list) {
    if (RenderTexture* projected = camera.projectedShadow.texture.get()) {
        projected->Bind(kShadowUnit);
        return projected;
    }
    if (list.ShadowVertices().empty()) return nullptr;
    // Not null, because Draw has already run DrawShadowMap on this list, which makes the map
    // whenever there are shadow vertices.
    shadowMap_->Bind(kShadowUnit);
    return shadowMap_.get();
}

void WorldPainter::DrawSky(const DrawList& list) {
    if (list.SkyVertices().empty()) return;
    skyProgram_.Use();
    // The sky's vertices are already in clip space.
    skyProgram_.Set("viewProjection", Matrix4(1));
    quadLayout_.Bind();
    Upload(stream_, list.SkyVertices());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.SkyVertices().size()));
}

void WorldPainter::DrawQuads(const DrawList& list) {
    if (list.QuadBatches().empty()) return;
    quadLayout_.Bind();
    Upload(stream_, list.QuadVertices());
    for (const DrawList::QuadBatch& batch : list.QuadBatches()) {
        const ShaderProgram& program = batch.layer == DrawList::QuadLayer::Effects ? effectProgram_ : pictureProgram_;
        program.Use();
        program.Set("viewProjection", list.GetView().viewProjection);
        batch.texture->Bind(kImageUnit);
        Switch(GL_DEPTH_TEST, batch.layer != DrawList::QuadLayer::OnTop);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
}

// The defines serve as both shader prelude and cache key, appended in a fixed order so that equal
// states find the same program. A textured, solid mesh under blob shadows gives TEXTURED then
// SHADOWED. A combination is compiled when it is first drawn.
const ShaderProgram& WorldPainter::MeshProgram(const DrawList::MeshState& state, Shadows shadows) {
    std::string prelude;
    if (state.blended) prelude += "#define BLENDED\n";
    if (state.texture) prelude += "#define TEXTURED\n";
    if (shadows == Shadows::Blobs) prelude += "#define SHADOWED\n";
    if (shadows == Shadows::Projected || shadows == Shadows::ProjectedDirectOnly) prelude += "#define PROJECTED\n";
    if (shadows == Shadows::ProjectedDirectOnly) prelude += "#define DIRECT_LIGHT_ONLY\n";
    return meshPrograms_.try_emplace(prelude, kMeshVertexShader, kMeshFragmentShader, prelude).first->second;
}

}  // namespace zarn::inline engine
