/*
 * Plays a controller's clips on the objects below its node. Each `LateUpdate` first takes a
 * transition, then moves the phase on and emits the clip's events, and finally poses the joints.
 * `Play` is the one way into a clip, and it fades from the pose last shown. A listener may change
 * clip or controller during the events, so clip state is settled before they go out.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

// Angles take the short way, so that a fade out of a twirl does not unwind it.
JointPose Mix(const JointPose& from, const JointPose& to, float share) {
    // Measured back from `to`, so a share of 1 lands on it exactly, while 0 gives `from` give or
    // take whole turns.
    const Vector3 turn(DeltaAngle(to.turn.x, from.turn.x), DeltaAngle(to.turn.y, from.turn.y),
                       DeltaAngle(to.turn.z, from.turn.z));
    return {Lerp(from.move, to.move, share), to.turn + turn * (1 - share), Lerp(from.scale, to.scale, share)};
}

}  // namespace

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // The clip belongs to the old controller. If the new one has none, this stays null and
    // `LateUpdate` does nothing.
    clip_ = nullptr;
    Restart();
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = values_.find(name);
    return found != values_.end() ? found->second : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = values_.find(name);
    (found != values_.end() ? found->second : values_[std::string(name)]) = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, DampFactor(1 / dampTime, deltaTime)) : value);
}

void Animator::Play(std::string_view clip, float fade) {
    const AnimationClip* found = controller_ ? controller_->Find(clip) : nullptr;
    // Thrown before anything changes, so the current clip plays on.
    if (!found) throw Error(fmt::format("\"{}\" has no clip \"{}\"", Node().Path(), clip));
    clip_ = found;
    phase_ = 0;
    finished_ = false;
    fadeTime_ = fadeLeft_ = fade;
    // Starts from what is shown, so a fade that interrupts another doesn't jump.
    for (Joint& joint : joints_) joint.fadingFrom = joint.shown;
}

void Animator::Restart() {
    triggers_.clear();
    if (controller_ && !controller_->clips.empty()) Play(controller_->clips.front().name);
}

void Animator::OnDisabled() {
    // Switching off only the component keeps its values and clip; they are reset when the object
    // itself goes inactive.
    if (Node().IsActiveInHierarchy()) return;
    values_.clear();
    Restart();
}

void Animator::LateUpdate() {
    if (!clip_) return;
    TakeTransition();
    Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed);
    // Asked again, because a listener may have set a controller without clips.
    if (clip_) ApplyPose();
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& way : controller_->transitions) {
        // Without a trigger, a way to the current clip is skipped, or it would restart every
        // frame. A trigger may restart it.
        if (way.trigger.empty() ? way.to == clip_->name : !IsTriggerSet(way.trigger)) continue;
        if (!way.from.empty() && std::ranges::find(way.from, clip_->name) == way.from.end()) continue;
        if (way.when && !way.when(*this)) continue;
        // Used up only once `from` and `when` agree; until then the trigger waits. A way that
        // leads nowhere just uses up its trigger, and the search goes on.
        triggers_.erase(way.trigger);
        if (way.to.empty()) continue;
        Play(way.to, way.fade);
        return;
    }
}

void Animator::Advance(float deltaTime) {
    fadeLeft_ = std::max(fadeLeft_ - deltaTime, 0.f);
    if (finished_) return;
    const AnimatorControllerPtr keepAlive = controller_;  // A listener may swap the controller.
    const AnimationClip& clip = *clip_;
    const float from = phase_;
    // In a looping clip of 2 seconds, 0.1 seconds from phase 0.98 give 1.03, and the phase becomes
    // 0.03. A clip without length ends at once.
    const float to = clip.length > 0 ? from + deltaTime * (clip.rate ? clip.rate(*this) : 1) / clip.length : 1;

    phase_ = clip.loop ? Repeat(to, 1) : Clamp01(to);
    const bool ended = !clip.loop && to >= 1;
    // Set before `Play`, which clears it again for the next clip.
    finished_ = ended;
    if (ended && !clip.next.empty()) Play(clip.next, AnimatorTransition().fade);
    for (const ClipEvent& event : clip.events) {
        // The step covers `from` up to but not including `to`, so no event fires in two steps. In
        // the example above, 0.99 fires directly and 0.02 as 1.02. `ended` lets an event at phase
        // 1 fire.
        const bool passed = event.phase >= from ? event.phase < to || ended : clip.loop && event.phase + 1 < to;
        if (passed) clipEvent.Emit(event.name);
    }
}

void Animator::ApplyPose() {
    // Entries are cleared, not removed: joints the clip leaves alone return to rest, and each
    // index still matches `joints_`.
    for (AnimationPose::Entry& entry : pose_.entries_) entry.pose = {};
    if (clip_->pose) clip_->pose(pose_, {phase_, *this});
    while (joints_.size() < pose_.entries_.size()) joints_.push_back(Bind(pose_.entries_[joints_.size()].name));

    for (size_t i = 0; i < joints_.size(); ++i) {
        Joint& joint = joints_[i];
        if (!joint.object) continue;
        const JointPose& wanted = pose_.entries_[i].pose;
        // `fadeTime_` is above 0 whenever `fadeLeft_` is, so the division holds.
        joint.shown = fadeLeft_ > 0 ? Mix(joint.fadingFrom, wanted, 1 - fadeLeft_ / fadeTime_) : wanted;
        joint.object->SetLocalPosition(joint.restPosition + joint.shown.move);
        joint.object->SetLocalRotation(joint.restRotation * Euler(joint.shown.turn));
        joint.object->SetLocalScale(joint.restScale * joint.shown.scale);
    }
}

// What the object has now becomes its rest pose, to which clips add. A name that isn't found gives
// an empty joint, which keeps the indices in step.
Animator::Joint Animator::Bind(std::string_view name) const {
    GameObject* object = Node().FindDescendant(name);
    if (!object) return {};
    return {object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
}

}  // namespace zarn::inline engine
