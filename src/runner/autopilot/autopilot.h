#pragma once

#include <cstdint>

#include "engine/core/random_source.h"
#include "runner/autopilot/course_route.h"
#include "runner/autopilot/rehearsal.h"

namespace zarn::runner {

class SkinSwitcherManager;

/// How well an autopilot plays. The defaults are its best.
struct AutopilotSkill {
    float pace = 1;          ///< How far it pushes the stick on the ground.
    float carelessness = 0;  ///< The share of the time in which it sees no danger coming.
    float hesitation = 0;    ///< The share of the time in which it stands and looks around.
    float stamina = 1e9f;    ///< Seconds until it grows careless for good.
    uint64_t seed = 1;
};

/// Plays a course as a person would, with nothing but a stick and a button: many times a second it rehearses a few
/// things it could do, and does the one that gets furthest unharmed.
class Autopilot {
public:
    struct Command {
        Vector2 move;  ///< Along the world's x and z.
        bool jump = false;
    };

    /// The scene must be loaded, and have a `CourseRoute`.
    explicit Autopilot(GameObject& character, const AutopilotSkill& skill = {});

    /// Call it once a frame.
    Command Update();

private:
    void ChangeMood();
    Plan Choose() const;
    std::vector<Plan> Options(Vector3 heading) const;
    /// The way to go: on along the route, or to a good place in the arena. Its length is how far is worth going.
    Vector3 Wish() const;
    Vector3 ArenaGoal() const;
    bool IsTired() const { return age_ > skill_.stamina; }

    Ref<CharacterActor> actor_;
    Ref<NormalMovement> movement_;
    Ref<CourseRoute> route_;
    Ref<SkinSwitcherManager> pictureGame_;
    CourseForecast forecast_;
    AutopilotSkill skill_;
    RandomSource random_;

    float age_ = 0;
    float nextThought_ = 0;
    float nextMood_ = 0;
    Vector2 whim_;  // Within the unit circle: its lane on a track, its spot in an arena.
    bool careless_ = false;
    bool hesitating_ = false;
    Vector2 move_;
};

}  // namespace zarn::runner
