/*
 * Gathers one camera's meshes, blob shadows, quads and sky into sorted batches of vertices and
 * instance data. `Begin` captures the view and empties the loose lists, the `Add` calls append to
 * those in any order, and `Finish` sorts the items and copies their data into contiguous batches.
 * Items hold positions in the loose arrays, so sorting moves no vertices or matrices. The camera
 * and the mesh renderers are kept by pointer and read again in `Finish`, so they have to live
 * until then.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/platform/quality_settings.h"
#include "engine/render/camera.h"

namespace zarn::inline engine {
namespace {

constexpr Vector3 kDefaultSunAngles{52, 38, 0};
// Two triangles that share the diagonal from corner 0 to 2, so the four corners must be given in
// order around the quad.
constexpr int kQuadCorners[] = {0, 1, 2, 0, 2, 3};
constexpr int kBatchAlignment = 16;  // Vectors: the coarsest offset that drivers ask of a uniform buffer.

constexpr float kShadowBlurMargin = 0.35f;  // Metres around a blob for its soft edge.
constexpr float kShadowLean = 0.55f;        // Of the true length: a short shadow stays attached to its caster.
constexpr float kMaxShadowSlope = 1.2f;
constexpr float kShadowAreaAhead = 0.45f;  // Of its side, from the camera to its centre.
constexpr float kShadowHeightSpan = 40;    // Metres above and below the camera. The map has 256 levels for them.

constexpr float kLargeGround = 10;  // Square metres.
constexpr float kEndlessMetres = 1e9f;

constexpr int kSkyColumns = 4;
constexpr int kSkyRows = 20;
constexpr float kSkyBlendSine = 0.42f;  // How far from the horizon the gradient ends.

Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color SkyColor(const Environment& air, Vector3 direction) {
    // 1 at the horizon and 0 from the blend's end on. Squaring it makes the colour change fast at
    // the horizon and level out without a visible edge: halfway, at a sine of 0.21, the blend is
    // already 0.75.
    const float away = 1 - Clamp01(std::abs(direction.y) / kSkyBlendSine);
    return Lerp(air.horizon, direction.y > 0 ? air.zenith : air.nadir, 1 - away * away);
}

}  // namespace

void DrawList::Begin(const Camera& camera, const Light* sun) {
    camera_ = &camera;
    const GameObject& eye = camera.Node();
    // A fog that doesn't end beyond its start gets a rate of 0, which leaves quads unfogged.
    const float fogLength = camera.environment.fogEnd - camera.environment.fogStart;
    view_ = {.position = eye.Position(),
             .right = eye.Right(),
             .up = eye.Up(),
             .forward = eye.Forward(),
             .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
             .orthographic = camera.orthographic,
             .fogStart = camera.environment.fogStart,
             .fogRate = fogLength > 0 ? 1 / fogLength : 0,
             .sunDirection = sun ? sun->Node().Forward() : Euler(kDefaultSunAngles) * kForward,
             .sunColor = sun ? sun->color * sun->intensity : Light::kDaylight,
             .billboardsFacePosition = QualitySettings::Current().billboardsFaceCameraPosition};

    // A point is in view while its clip x, y and z lie between -w and w. Each plane is therefore
    // the w row plus or minus an axis row, positive on the inside. The planes aren't normalised,
    // which is enough for `Sees`, as it looks at the sign only.
    const Matrix4 rows = glm::transpose(view_.viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }

    meshItems_.clear();
    looseInstanceData_.clear();
    quadItems_.clear();
    looseQuadVertices_.clear();
    shadowVertices_.clear();
    shadowGrounds_.clear();
    // Needs the new `view_`, and has to come before any `AddShadow`, which maps its vertices into
    // this area.
    PlaceShadowArea();
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.Center(), extent = bounds.Size() / 2.f;
    // The last term is how far the box reaches from its centre along the normal, so a box fails
    // only when it is wholly outside one plane. One that lies past a corner of the view may still
    // pass.
    return std::ranges::all_of(planes_, [&](const Vector4& plane) {
        const Vector3 normal = plane;
        return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), extent) >= 0;
    });
}

void DrawList::AddMesh(const ModelRenderer& renderer, std::span<const Matrix4> bones, bool takesShadows) {
    const Material& material = *renderer.SharedMaterial();
    const Color color = material.color * renderer.color;
    if (color.a <= 0 || renderer.GetMesh()->TriangleCount() == 0) return;

    const bool additive = material.blend == Blend::Additive;
    // A mirroring matrix reverses the winding of the triangles, so culling by winding would drop
    // the wrong side. Only the first bone is asked, so there must be at least one.
    const bool mirrored = glm::determinant(glm::mat3(bones[0])) < 0;
    const MeshState state{.mesh = renderer.GetMesh().get(),
                          .texture = material.texture.get(),
                          .blended = material.blend != Blend::Opaque || color.a < 1,
                          .doubleSided = material.doubleSided || mirrored,
                          .shadowed = takesShadows && material.receiveShadows && !additive};
    // Solid meshes go by their far end, so that a ground comes after what stands on it and the depth test spares the
    // pixels hidden under those.
    const Bounds bounds = renderer.WorldBounds();
    // A ground 40 metres square whose centre is 5 metres ahead of a level view along z sorts at 5
    // + 20 = 25, after a figure at 10. See-through meshes sort by their centre.
    const float reach = state.blended ? 0 : glm::dot(glm::abs(view_.forward), bounds.Size() / 2.f);
    // The stride has to match what is appended below, four vectors and then three for each bone,
    // since `BatchMeshes` copies exactly that many.
    meshItems_.push_back({state,
                          &renderer,
                          DepthOf(bounds.Center()) + reach,
                          static_cast<int>(looseInstanceData_.size()),
                          kInstanceHeader + 3 * static_cast<int>(bones.size()),
                          {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}}});

    looseInstanceData_.insert(looseInstanceData_.end(), {ToVector(color), ToVector(renderer.overlay),
                                                         Vector4(material.textureScale, material.textureOffset),
                                                         Vector4(material.glow, additive ? 1 : 0, 0, 0)});
    for (const Matrix4& bone : bones) {
        // The bottom row of an affine matrix is 0, 0, 0, 1, so three rows carry all of it.
        const Matrix4 rows = glm::transpose(bone);
        looseInstanceData_.insert(looseInstanceData_.end(), {rows[0], rows[1], rows[2]});
    }
}

DrawList::View::Facing DrawList::View::FacingAt(Vector3 point) const {
    if (!billboardsFacePosition || orthographic) return {right, up};
    const Vector3 ahead = Normalized(point - position);
    const Vector3 side = Normalized(glm::cross(up, ahead));
    // A point straight along the view's up axis gives no side direction, so it falls back to the
    // camera's own axes.
    if (side == Vector3(0)) return {right, up};
    return {side, glm::cross(ahead, side)};
}

// Snapped to whole texels, so that shadows keep still while the camera moves.
void DrawList::PlaceShadowArea() {
    const QualitySettings& quality = QualitySettings::Current();
    const float side = quality.shadowDistance;
    const Vector3 center = view_.position + Normalized(Flattened(view_.forward)) * side * kShadowAreaAhead;
    const float texel = side / static_cast<float>(quality.ShadowMapSize());
    // With a side of 40 metres and 1000 texels, a texel is 0.04 metres and a corner at 3.07 moves
    // to 3.04.
    const Vector2 corner = glm::floor((Vector2(center.x, center.z) - side / 2) / texel) * texel;
    shadowArea_ = {corner, side, view_.position.y + kShadowHeightSpan, view_.position.y - kShadowHeightSpan};
}

void DrawList::AddShadow(const GameObject& caster, const ShadowShape& shape) {
    const ShadowSettings& settings = camera_->shadows;
    const Vector3 base = caster.TransformPoint(shape.offset);
    if (!settings.enabled || QualitySettings::Current().shadows == ShadowQuality::None) return;
    if (!(settings.casters & LayerBit(caster.Layer()))) return;
    // Beyond this the caster would not fit the heights that the map spans.
    if (std::abs(base.y - view_.position.y) > kShadowHeightSpan) return;

    const Vector3 scale = glm::abs(caster.WorldScale());
    const Vector2 half = shape.size * Vector2(scale.x, scale.z) / 2.f;
    const Vector3 heading = Normalized(Flattened(caster.Forward()));
    // A caster that points straight up or down has no heading, so its footprint lines up with the
    // world's axes.
    const Vector2 zAxis = heading == Vector3(0) ? Vector2(0, 1) : Vector2(heading.x, heading.z);
    const Vector2 xAxis(zAxis.y, -zAxis.x);
    const Vector3 sun = view_.sunDirection;
    // Metres sideways for each metre of height. The floor of 0.01 keeps a sun at or below the
    // horizon from dividing by zero or flipping the direction, and the clamp bounds the length. A
    // sun 52 degrees high gives 0.78, so a caster 2 metres tall leans 0.78 * 2 * 0.55, about 0.86
    // metres.
    const Vector2 slope = ClampLength(Vector2(sun.x, sun.z) / std::max(-sun.y, 0.01f), kMaxShadowSlope);
    const Vector2 lean = Vector2(glm::dot(slope, xAxis), glm::dot(slope, zAxis)) * shape.height * scale.y * kShadowLean;

    // The quad has to cover the footprint both at the base and where the top's shadow lands. With
    // a half width of 0.5 and a lean of 0.86 along x, it runs from -0.85 to 1.71, margins
    // included.
    const Vector2 low = glm::min(lean, 0.f) - half - kShadowBlurMargin;
    const Vector2 high = glm::max(lean, 0.f) + half + kShadowBlurMargin;
    const Vector2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const Vector4 look(std::min(half.x, half.y) * shape.roundness, shape.strength, base.y, shape.prop ? 1 : 0);
    // Starts inside out, so that the first corner sets both ends.
    Rect ground{Vector2(kEndlessMetres), Vector2(-kEndlessMetres)};
    for (const int index : kQuadCorners) {
        const Vector2 local = corners[index];
        const Vector2 world = Vector2(base.x, base.z) + xAxis * local.x + zAxis * local.y;
        shadowVertices_.push_back({(world - shadowArea_.corner) / shadowArea_.side, local, {half, lean}, look});
        ground = {glm::min(ground.min, world), glm::max(ground.max, world)};
    }
    shadowGrounds_.push_back(ground);
    // Casters that got this far are within the span already, so this adds at most the metre of
    // margin at either end.
    shadowArea_.bottom = std::min(shadowArea_.bottom, base.y - 1);
    shadowArea_.top = std::max(shadowArea_.top, base.y + 1);
}

// Opens an item that the following `AddQuad` calls extend, so one must be open before the first
// quad. Vertices go to the newest item only, which keeps each item's range unbroken.
void DrawList::BeginQuads(const Renderer& renderer, Texture& texture, QuadLayer layer, float behind) {
    const size_t first = looseQuadVertices_.size();
    quadItems_.push_back(
        {&texture, layer, renderer.sortingOrder, DepthOf(renderer.Node().Position()) + behind, first, first});
}

void DrawList::AddQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color color, float additive, float edge) {
    // The first corner's depth sets the fog for the whole quad.
    const ColorBytes bytes = QuadColor(corners[0], color, additive);
    AddQuad({QuadVertex{corners[0], uv.min, bytes, edge},
             {corners[1], {uv.max.x, uv.min.y}, bytes, edge},
             {corners[2], uv.max, bytes, edge},
             {corners[3], {uv.min.x, uv.max.y}, bytes, edge}});
}

void DrawList::AddQuad(const std::array<QuadVertex, 4>& corners) {
    for (const int index : kQuadCorners) looseQuadVertices_.push_back(corners[index]);
    quadItems_.back().endVertex = looseQuadVertices_.size();
}

ColorBytes DrawList::QuadColor(Vector3 position, Color color, float additive) const {
    // Fog fades a quad out instead of tinting it, and does so before premultiplying so that its
    // colour fades too. With fog from 50 to 150 metres, a quad at 100 keeps half its alpha.
    color.a *= 1 - Clamp01((DepthOf(position) - view_.fogStart) * view_.fogRate);
    return ToBytes(Premultiplied(color, additive));
}

void DrawList::Finish() {
    // Changes `shadowed`, which is part of the state that meshes are sorted and batched by, so it
    // has to come before both.
    SkipShadowsThatMissLargeMeshes();
    BuildSky();
    SortMeshes();
    BatchMeshes();
    BatchQuads();
}

// Reading the shadow map is half of what a shadowed pixel costs; a small mesh isn't worth a draw call of its own for
// it.
void DrawList::SkipShadowsThatMissLargeMeshes() {
    // The blobs' rectangles say nothing about where a projected shadow falls.
    if (camera_->projectedShadow.texture) return;
    for (MeshItem& item : meshItems_) {
        const Vector2 size = item.ground.Size();
        // A ground of 3 by 3 metres keeps its shadow state and stays with its copies, while one of
        // 4 by 3 is tested against every blob.
        if (!item.state.shadowed || size.x * size.y < kLargeGround) continue;
        item.state.shadowed = std::ranges::any_of(
            shadowGrounds_, [&](const Rect& blob) { return !blob.Intersection(item.ground).IsEmpty(); });
    }
}

void DrawList::BuildSky() {
    skyVertices_.clear();
    backgroundColor_ = camera_->backgroundColor;
    if (camera_->background != Camera::Background::Sky) return;
    // Half the view's size one metre ahead. An orthographic camera takes its sky from
    // `fieldOfView` too, as parallel rays would all meet one colour.
    const Vector2 extent = Vector2(camera_->Aspect(), 1) * std::tan(camera_->fieldOfView * kDegToRad / 2);
    const auto vertexAt = [&](int column, int row) {
        const Vector2 clip = Vector2(column, row) / Vector2(kSkyColumns, kSkyRows) * 2.f - 1.f;
        const Vector3 direction = view_.forward + view_.right * clip.x * extent.x + view_.up * clip.y * extent.y;
        return QuadVertex{{clip, 0}, {}, ToBytes(SkyColor(camera_->environment, Normalized(direction)))};
    };
    for (int row = 0; row < kSkyRows; ++row) {
        for (int column = 0; column < kSkyColumns; ++column) {
            const QuadVertex corners[] = {vertexAt(column, row), vertexAt(column + 1, row),
                                          vertexAt(column + 1, row + 1), vertexAt(column, row + 1)};
            for (const int index : kQuadCorners) skyVertices_.push_back(corners[index]);
        }
    }
    // A clear costs a fraction of drawing over every pixel.
    const ColorBytes first = skyVertices_.front().color;
    // Compares the rounded bytes, so a gradient too faint to show counts as one colour too.
    if (std::ranges::all_of(skyVertices_, [&](const QuadVertex& vertex) { return vertex.color == first; })) {
        backgroundColor_ = FromBytes(first);
        skyVertices_.clear();
    }
}

// Copies of a mesh are kept together, at the depth of the nearest. Solid ones go front to back to save shading, and
// see-through ones back to front; that two kinds of those may interleave wrongly is the price of drawing a swarm at
// once.
void DrawList::SortMeshes() {
    // Copies at 5 and 30 metres both get a group depth of 5, so they come before another solid
    // mesh at 10.
    std::map<MeshState, float> nearest;
    for (const MeshItem& item : meshItems_) {
        float& depth = nearest.try_emplace(item.state, item.depth).first->second;
        depth = std::min(depth, item.depth);
    }
    for (MeshItem& item : meshItems_) item.groupDepth = nearest[item.state];
    // Solid meshes come first, since false sorts before true. The sorting order counts for
    // see-through ones only and outranks depth. The state follows the group depth so that two
    // groups at equal depth don't mix, which would break up their batches.
    std::ranges::stable_sort(meshItems_, {}, [](const MeshItem& item) {
        const bool blended = item.state.blended;
        const float sign = blended ? -1 : 1;
        return std::tuple(blended, blended ? item.renderer->sortingOrder : 0, sign * item.groupDepth, item.state,
                          sign * item.depth);
    });
}

void DrawList::BatchMeshes() {
    meshBatches_.clear();
    instanceData_.clear();
    for (const MeshItem& item : meshItems_) {
        const MeshBatch* last = meshBatches_.empty() ? nullptr : &meshBatches_.back();
        // Instances in a batch share one stride, so copies with different bone counts are split,
        // as is a group that outgrows the capacity.
        if (!last || last->state != item.state || last->stride != item.stride ||
            (last->instances + 1) * item.stride > kInstanceCapacity) {
            // Rounds the start up to a multiple of 16: 35 vectors become 48, and 48 stay 48.
            instanceData_.resize((instanceData_.size() + kBatchAlignment - 1) / kBatchAlignment * kBatchAlignment);
            meshBatches_.push_back(
                {item.state, item.renderer->GetMesh(), static_cast<int>(instanceData_.size()), item.stride, 0});
        }
        const auto first = looseInstanceData_.begin() + item.firstVector;
        instanceData_.insert(instanceData_.end(), first, first + item.stride);
        // Goes through `back()` again because adding a batch may have moved the one that `last`
        // points to.
        ++meshBatches_.back().instances;
    }
    // The last batch is bound with the full capacity like the others.
    instanceData_.resize(instanceData_.size() + kInstanceCapacity);
}

void DrawList::BatchQuads() {
    // Within a layer and order, the farthest go first so that nearer quads blend over them. Ties
    // keep the order they were added in.
    std::ranges::stable_sort(quadItems_, {},
                             [](const QuadItem& item) { return std::tuple(item.layer, item.order, -item.depth); });
    quadBatches_.clear();
    quadVertices_.clear();
    for (const QuadItem& item : quadItems_) {
        // An item without quads would otherwise split two runs of the same texture.
        if (item.firstVertex == item.endVertex) continue;

        // Order and depth don't end a batch, as vertices are drawn in sequence; only neighbours
        // with the same texture and layer merge.
        if (quadBatches_.empty() || quadBatches_.back().texture != item.texture ||
            quadBatches_.back().layer != item.layer) {
            quadBatches_.push_back({item.texture, item.layer, static_cast<int>(quadVertices_.size()), 0});
        }
        const auto vertices =
            std::span(looseQuadVertices_).subspan(item.firstVertex, item.endVertex - item.firstVertex);
        quadVertices_.insert(quadVertices_.end(), vertices.begin(), vertices.end());
        quadBatches_.back().vertexCount += static_cast<int>(vertices.size());
    }
}

}  // namespace zarn::inline engine
