#pragma once

#include <optional>

#include "engine/character/character_actor.h"
#include "engine/character/normal_movement.h"
#include "runner/autopilot/course_forecast.h"

namespace zarn::runner {

/// Something a runner could do: hold the stick for a while, perhaps jumping first, and then let go.
struct Plan {
    Vector2 stick;
    float seconds = 0;
    bool jump = false;
    bool holdsInFlight = false;  ///< The stick stays held until the runner has landed.
};

/// Tries a plan out against a forecast, with a rough and quick model of the runner.
class Rehearsal {
public:
    struct Outcome {
        Vector3 position;
        std::optional<float> fallsAt;  ///< Seconds from now.
        std::optional<float> hitAt;
        bool hitInFlight = false;
    };

    Rehearsal(const std::vector<CourseForecast::Thing>& things, const CharacterActor& actor,
              const NormalMovement& movement);

    /// Uses the rehearsal up; copy it for each plan.
    Outcome Try(const Plan& plan);

private:
    using Thing = CourseForecast::Thing;

    void Step(Vector2 stick);
    void TakeOff(float speed);
    void Collide();
    void Touch(const Thing& thing, bool wasGrounded);
    Volume::Gap GapTo(const Thing& thing, float height) const;

    const std::vector<Thing>& things_;
    const MovementParameters& parameters_;
    float radius_;
    float height_;
    Vector3 position_;
    Vector3 velocity_;
    float boostLeft_;
    bool grounded_;
    const Thing* ground_ = nullptr;
    const JumpPad* pad_ = nullptr;
    bool hit_ = false;
    int frame_ = 0;
};

}  // namespace zarn::runner
