#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zarn::inline engine {

class Animator;

/// How far a joint is from its rest.
struct JointPose {
    Vector3 move;
    Vector3 turn;  ///< Euler degrees.
    Vector3 scale{1};
};

/// What a clip asks of the objects under an animator, by name. Names that no object has are ignored.
class AnimationPose {
public:
    JointPose& operator[](std::string_view joint);

private:
    friend class Animator;

    struct Entry {
        std::string name;
        JointPose pose;
    };

    std::deque<Entry> entries_;  // A deque, so that a clip may hold one joint while it names another.
};

/// The moment that a clip is asked to pose.
struct ClipTime {
    float phase;  ///< From 0 to 1 over the clip's length.
    const Animator& animator;
};

struct ClipEvent {
    float phase;
    std::string name;
};

/// A motion written as a function of time.
struct AnimationClip {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::function<void(AnimationPose&, const ClipTime&)> pose;
    /// The clip that follows. Without one, a clip that does not loop holds its last pose.
    std::string next;
    /// Multiplies its speed, such as a run by the pace.
    std::function<float(const Animator&)> rate;
    std::vector<ClipEvent> events;
};

/// A way from clip to clip. It is taken when its trigger, if any, is set and its condition, if any, holds.
struct AnimatorTransition {
    /// Any clip when empty. Only a trigger restarts the clip that is playing.
    std::vector<std::string> from;
    std::string to;  ///< When empty, the trigger is used up and nothing else happens.
    std::string trigger;
    std::function<bool(const Animator&)> when;
    float fade = 0.12f;  ///< Seconds.
};

/// The clips of a kind of figure, the first being the one it starts in. Earlier transitions win.
struct AnimatorController {
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;

    /// Null when there is none.
    const AnimationClip* Find(std::string_view name) const;
    /// Adds a clip, or replaces the one of its name.
    void Set(AnimationClip clip);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace zarn::inline engine
