#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/animator_controller.h"

namespace zarn::inline engine {

/// Plays a controller's clips on the objects below its own, which it never moves. Parameters need no declaring and
/// start at zero. Deactivation clears them and returns to the first clip.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = {}) { SetController(std::move(controller)); }

    const AnimatorControllerPtr& Controller() const { return controller_; }
    void SetController(AnimatorControllerPtr controller);

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    /// Moves towards `value`, covering most of the way in `dampTime` seconds when called in every frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name) { triggers_.emplace(name); }
    void ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
    bool IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

    /// Starts a clip from its beginning. Throws when the controller has none of that name.
    void Play(std::string_view clip, float fade = 0);
    /// Back to the first clip, as after a revival.
    void Restart();
    /// Empty without a controller.
    std::string_view CurrentClip() const { return clip_ ? clip_->name : std::string_view(); }
    float Phase() const { return phase_; }

    float speed = 1;
    bool unscaledTime = false;
    /// Raised with the name of each event that the playing clip passes.
    Event<const std::string&> clipEvent;

private:
    /// An object that some clip has posed.
    struct Joint {
        Ref<GameObject> object;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        JointPose shown;
        JointPose fadingFrom;
    };

    void OnDisabled() override;
    void LateUpdate() override;
    void TakeTransition();
    void Advance(float deltaTime);
    void ApplyPose();
    Joint Bind(std::string_view name) const;

    AnimatorControllerPtr controller_;
    const AnimationClip* clip_ = nullptr;
    float phase_ = 0;
    bool finished_ = false;
    float fadeTime_ = 0;
    float fadeLeft_ = 0;
    std::map<std::string, float, std::less<>> values_;
    std::set<std::string, std::less<>> triggers_;
    AnimationPose pose_;
    std::vector<Joint> joints_;  // In the order of the pose's entries.
};

}  // namespace zarn::inline engine
