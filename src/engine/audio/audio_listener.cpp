/*
 * Keeps the enabled listeners in the order they were enabled, so that disabling the newest hands
 * hearing back to the one before it.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"

namespace zarn::inline engine {
namespace {

std::vector<const AudioListener*>& Enabled() {
    static std::vector<const AudioListener*> listeners;
    return listeners;
}

}  // namespace

std::optional<Vector3> AudioListener::Position() {
    if (!Enabled().empty()) return Enabled().back()->Node().Position();
    if (const Camera* camera = Camera::Main()) return camera->Node().Position();
    return std::nullopt;
}

void AudioListener::OnEnabled() {
    Enabled().push_back(this);
}

void AudioListener::OnDisabled() {
    // Searches the whole list, as listeners may be disabled in any order.
    std::erase(Enabled(), this);
}

}  // namespace zarn::inline engine
