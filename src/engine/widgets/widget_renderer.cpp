/*
 * Draws the painter's mesh with one pair of shaders, compiled once for plain shapes and once with
 * TEXTURED for batches that read a texture. The constructor describes the vertex fields to GL, and
 * Draw uploads the whole mesh and then issues one call per batch, in order. The fragment shader
 * turns each pixel's depth inside its shape into coverage, which scales the premultiplied colour.
 */
#include "engine/widgets/widget_renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"

namespace zarn::inline engine {
namespace {

// Maps pixels from the bottom-left corner to clip space: on a screen 800 wide, x = 200 becomes
// -0.5. The flat outputs are the same at all corners of a shape.
constexpr std::string_view kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec3 inTexel;
out highp vec2 point;
out vec4 color;
flat out highp vec4 box;
flat out highp vec3 weights;

void main() {
    point = inPoint;
    color = inColor;
    box = inBox;
    weights = inTexel;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rasterize repeats these sums.
constexpr std::string_view kFragmentShader = R"(
uniform highp sampler2D atlas;
in highp vec2 point;
in vec4 color;
flat in highp vec4 box;
flat in highp vec3 weights;
out vec4 result;

void main() {
    highp float depth = box.z - length(max(abs(point) - box.xy, 0.0));
    result = color;
#ifdef TEXTURED
    highp vec4 texel = texture(atlas, point);
    depth += texel.a * weights.x;
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), weights.z);
    result *= mix(vec4(1.0), texel, weights.y);
#endif
    result *= smoothstep(0.0, 1.0, min(depth, box.w - depth));
}
)";

}  // namespace

WidgetRenderer::WidgetRenderer()
    : plain_(kVertexShader, kFragmentShader), textured_(kVertexShader, kFragmentShader, "#define TEXTURED\n") {
    layout_.Bind();
    vertices_.Bind();
    // Locations and float counts have to match the inputs of kVertexShader and the fields of
    // WidgetVertex.
    VertexLayout::Floats(0, 2, sizeof(WidgetVertex), offsetof(WidgetVertex, position));
    VertexLayout::Floats(1, 2, sizeof(WidgetVertex), offsetof(WidgetVertex, point));
    VertexLayout::Floats(2, 4, sizeof(WidgetVertex), offsetof(WidgetVertex, color));
    VertexLayout::Floats(3, 4, sizeof(WidgetVertex), offsetof(WidgetVertex, box));
    VertexLayout::Floats(4, 3, sizeof(WidgetVertex), offsetof(WidgetVertex, texel));
}

void WidgetRenderer::Draw() {
    const WidgetMesh& mesh = painter_.Mesh();
    if (mesh.batches.empty()) return;
    layout_.Bind();
    vertices_.Upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(WidgetVertex));
    indices_.Upload(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t));
    for (const ShaderProgram* program : {&plain_, &textured_}) {
        program->Use();
        program->Set("screenSize", Screen::Size());
    }

    glViewport(0, 0, Screen::Width(), Screen::Height());
    // The order of the batches alone decides what covers what. Culling is off because a mirrored
    // brush reverses the winding of its triangles.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const WidgetBatch& batch : mesh.batches) {
        (batch.texture ? textured_ : plain_).Use();
        if (batch.texture) batch.texture->Bind();
        // Rounds both edges rather than the size, so that clips sharing an edge still meet: 10.4
        // to 20.6 becomes 10 to 21.
        const glm::ivec2 low = glm::round(batch.clip.min), high = glm::round(batch.clip.max);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        // GL takes the start as a byte offset: index 6 is byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace zarn::inline engine
