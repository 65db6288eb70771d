/*
 * Eases the camera over the ground towards the weighted pull of its targets, leaving its height
 * alone.
 */
#include "engine/render/follow_camera_2d.h"

#include "engine/core/time.h"

namespace zarn::inline engine {

void FollowCamera2D::AddTarget(GameObject& target, float horizontalInfluence, float verticalInfluence,
                               float transitionTime, Vector2 offset) {
    targets_.push_back({target, {horizontalInfluence, verticalInfluence}, offset, transitionTime});
}

void FollowCamera2D::LateUpdate() {
    std::erase_if(targets_, [](const Target& target) { return !target.object; });
    const Vector3 position = Node().Position();
    Vector2 pull, totalWeight;
    for (Target& target : targets_) {
        target.age += Time::DeltaTime();
        // A transition time of 0 gives full influence at once, without dividing by it.
        const float grown = target.age < target.transitionTime ? target.age / target.transitionTime : 1;
        const Vector3 away = target.object->Position() - position;
        pull += (Vector2(away.x, away.z) + target.offset) * target.influence * grown;
        totalWeight += target.influence * grown;
    }
    // Weights are averaged only when they exceed 1 on an axis. A lone target grown to 0.25
    // therefore pulls at a quarter strength, so new targets ease in.
    const Vector2 step = pull / glm::max(totalWeight, 1.f) * DampFactor(sharpness, Time::DeltaTime());
    Node().Translate({step.x, 0, step.y});
}

}  // namespace zarn::inline engine
