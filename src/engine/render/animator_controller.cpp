/*
 * Looks joints and clips up by name with a linear search, and adds an entry when a write finds
 * none.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>

namespace zarn::inline engine {

JointPose& AnimationPose::operator[](std::string_view joint) {
    const auto found = std::ranges::find(entries_, joint, &Entry::name);
    return found != entries_.end() ? found->pose : entries_.emplace_back(std::string(joint)).pose;
}

const AnimationClip* AnimatorController::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

// Replacing assigns in place, so a new version of the first clip is still the starting one.
void AnimatorController::Set(AnimationClip clip) {
    const auto found = std::ranges::find(clips, clip.name, &AnimationClip::name);
    (found != clips.end() ? *found : clips.emplace_back()) = std::move(clip);
}

}  // namespace zarn::inline engine
