/*
 * Gathers what a camera sees into one shared list, then paints or counts it, camera by camera.
 * Since the list is refilled for each camera, it has to be used before the next Gather. The
 * painter is created by the first DrawWorld, so measuring works without it, and Render and Blit do
 * nothing until then.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/world_painter.h"

namespace zarn::inline engine {
namespace {

constexpr float kSlowFrameShare = 1.12f;  // Of the target frame time.
constexpr int kSlowFramesTolerated = 30;

}  // namespace

RenderSystem::RenderSystem() : list_(std::make_unique<DrawList>()) {}

// Defined here, where DrawList and WorldPainter are complete types, as the unique_ptr members need
// in order to delete them.
RenderSystem::~RenderSystem() = default;

RenderStats RenderSystem::Measure() {
    RenderStats stats;
    // A batch counts as one call however many instances it draws, and an empty list as none.
    const auto count = [&](size_t vertices) {
        stats.drawCalls += vertices > 0;
        stats.triangles += static_cast<int>(vertices / 3);
    };
    for (const Camera* camera : CamerasInOrder()) {
        Gather(*camera);
        count(list_->ShadowVertices().size());
        count(list_->SkyVertices().size());
        for (const auto& batch : list_->MeshBatches()) count(batch.mesh->Indices().size() * batch.instances);
        for (const auto& batch : list_->QuadBatches()) count(batch.vertexCount);
    }
    return stats;
}

bool RenderSystem::CoversScreen() const {
    const std::vector<const Camera*> cameras = CamerasInOrder();
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->targetTexture; });
    return first != cameras.end() && (*first)->background != Camera::Background::Keep;
}

void RenderSystem::DrawWorld() {
    if (!painter_) painter_ = std::make_unique<WorldPainter>();
    // Asked once a frame, not once a camera, because it counts frames.
    const int samples = AffordableSamples();
    for (const Camera* camera : CamerasInOrder()) {
        // Comes before Gather because a handler may call Render, which refills list_.
        camera->willBeDrawn.Emit();
        Gather(*camera);
        painter_->Draw(*camera, *list_, samples);
    }
    painter_->ForgetDeadMeshes();
}

void RenderSystem::Render(const Camera& camera) {
    if (!painter_ || !camera.targetTexture) return;
    Gather(camera);
    painter_->Draw(camera, *list_, 0);
}

void RenderSystem::Blit(RenderTexture& source, RenderTexture& destination, const ImagePass& pass) {
    if (painter_) painter_->Blit(source, destination, pass);
}

// The window may be destroyed before this system is.
void RenderSystem::Shutdown() {
    painter_.reset();
}

std::vector<const Camera*> RenderSystem::CamerasInOrder() const {
    std::vector<const Camera*> cameras(cameras_.begin(), cameras_.end());
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

void RenderSystem::Gather(const Camera& camera) {
    // A camera's own sun wins; without one the first enabled light serves, or null if there is
    // none.
    list_->Begin(camera, camera.sun || lights_.empty() ? camera.sun.Get() : lights_.front());
    for (const Renderer* renderer : renderers_) {
        const bool onLayer = camera.cullingMask & LayerBit(renderer->Node().Layer());
        if (onLayer && list_->Sees(renderer->WorldBounds())) renderer->Submit(*list_);
    }
    list_->Finish();
}

// Smooth edges are not worth a stutter: a machine that keeps missing frames loses them until the setting is changed.
int RenderSystem::AffordableSamples() {
    const int wanted = QualitySettings::Current().antiAliasing;
    if (wanted == 0) slowFrames_ = 0;
    // Returning before the count is updated keeps it at the limit, until a setting of 0 clears it.
    if (slowFrames_ >= kSlowFramesTolerated) return 0;
    // At a target of 60 a frame is slow beyond about 18.7 ms.
    const bool slow = Time::UnscaledDeltaTime() * static_cast<float>(Time::TargetFrameRate()) > kSlowFrameShare;
    slowFrames_ = std::max(slowFrames_ + (slow ? 1 : -1), 0);
    return wanted;
}

}  // namespace zarn::inline engine
