/*
 * Steers one character by rehearsing short plans. Each update repeats the last stick position
 * until the next thought is due; then a goal is picked, candidate plans are listed, the promising
 * ones are tried out, and the best balance of progress against danger wins. Random moods, renewed
 * before the choice because it reads them, shift the goal, make the runner hesitate and change
 * what it asks of the forecast.
 */
#include "runner/autopilot/autopilot.h"

#include <algorithm>
#include <map>

#include "engine/character/scene_controller.h"
#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "runner/race/skin_switcher.h"

namespace zarn::runner {
namespace {

constexpr float kThinkingPeriod = 0.08f;
constexpr float kMoodSeconds = 0.7f;
constexpr float kLookAhead = 4;
constexpr float kFarEnough = 20;
constexpr float kArrived = 0.5f;

// What outcomes cost, in units of distance.
constexpr float kJumpCost = 0.9f;
constexpr float kFallCost = 60;
constexpr float kHitCost = 25;
constexpr float kFlightHitCost = 6;
/// A hit further off than this can still be dodged by a later plan.
constexpr float kDodgeTime = 0.8f;

float Danger(const Rehearsal::Outcome& outcome) {
    // An immediate fall costs 60 and one after a second 30, so even a late fall still counts.
    float danger = outcome.fallsAt ? kFallCost / (1 + *outcome.fallsAt) : 0;
    if (outcome.hitAt) {
        // Drops from 1 for a hit right now to 0 at `kDodgeTime`. A hit in 0.4 seconds gives 0.5,
        // which costs 25 * 0.25 = 6.25, and 6 more in flight.
        const float urgency = Clamp01(1 - *outcome.hitAt / kDodgeTime);
        danger += kHitCost * urgency * urgency + (outcome.hitInFlight && urgency > 0 ? kFlightHitCost : 0);
    }
    return danger;
}

// Measures how much nearer the way brings the character to the end of the wish, so overshooting
// loses worth again. With a zero wish, any movement scores below standing still.
float Worth(const Plan& plan, Vector3 wish, Vector3 way) {
    return Length(wish) - Length(wish - Flattened(way)) - (plan.jump ? kJumpCost : 0);
}

}  // namespace

// Members are initialised in their declared order, not in this one, so `random_` must be declared
// before `whim_`, which draws from it.
Autopilot::Autopilot(GameObject& character, const AutopilotSkill& skill)
    : actor_(character.Get<CharacterActor>()),
      movement_(character.Get<NormalMovement>()),
      route_(Scene::FindComponent<CourseRoute>()),
      pictureGame_(Scene::FindComponent<SkinSwitcherManager>()),
      skill_(skill),
      random_(skill.seed),
      whim_(random_.InsideUnitCircle()) {
    if (!route_) throw Error("The scene has no route for the autopilot");
}

Autopilot::Command Autopilot::Update() {
    if (!actor_ || !actor_->IsEnabled() || !SceneController::IsSimulating()) return {};
    age_ += Time::DeltaTime();
    if (age_ < nextThought_) return {move_};
    nextThought_ = age_ + kThinkingPeriod;
    if (age_ >= nextMood_) ChangeMood();

    const Plan plan = Choose();
    move_ = plan.stick;
    return {move_, plan.jump};
}

void Autopilot::ChangeMood() {
    constexpr float kDrift = 0.35f;
    nextMood_ = age_ + kMoodSeconds * random_.Range(0.6f, 1.4f);
    careless_ = IsTired() || random_.Value() < skill_.carelessness;
    hesitating_ = random_.Value() < skill_.hesitation;
    whim_ = ClampLength(whim_ + random_.InsideUnitCircle() * kDrift, 1);
}

Plan Autopilot::Choose() const {
    const Vector3 position = actor_->Node().Position();
    // Hesitation stops the runner only while it is stable; otherwise it keeps steering for its
    // goal.
    const Vector3 wish = hesitating_ && actor_->IsStable() ? Vector3() : Wish();
    const auto things = forecast_.Around(position, !careless_);
    const Rehearsal start(things, *actor_, *movement_);

    // The most promising go first, so that on a clear track only a few are tried.
    const float speed = movement_->parameters.SpeedLimit(movement_->BoostTimeLeft() > 0);
    std::multimap<float, Plan, std::greater<>> byPromise;
    for (const Plan& plan : Options(wish == Vector3() ? kForward : Normalized(wish)))
        byPromise.emplace(Worth(plan, wish, Vector3(plan.stick.x, 0, plan.stick.y) * speed * plan.seconds), plan);

    Plan best;
    float bestScore = -INFINITY;
    for (const auto& [promise, plan] : byPromise) {
        // Danger can only lower a score, so once an estimate is no better than the best score, the
        // rest, sorted downwards, are skipped.
        if (promise <= bestScore) break;
        const Rehearsal::Outcome outcome = Rehearsal(start).Try(plan);
        const float score = Worth(plan, wish, outcome.position - position) - Danger(outcome);
        if (score <= bestScore) continue;
        best = plan;
        bestScore = score;
    }
    return best;
}

std::vector<Plan> Autopilot::Options(Vector3 heading) const {
    constexpr float kLongest = 0.75f;
    const bool canJump = actor_->IsStable();
    std::vector<Plan> plans = {Plan{}};
    if (canJump) plans.push_back({.jump = true});
    for (const float angle : {0.f, -20.f, 20.f, -50.f, 50.f, -90.f, 90.f, 180.f}) {
        const Vector3 direction = AngleAxis(angle, kUp) * heading;
        const Vector2 stick(direction.x, direction.z);
        for (const float seconds : {0.12f, 0.4f, kLongest}) {
            plans.push_back({canJump ? stick * skill_.pace : stick, seconds, false, seconds == kLongest});
            // Only 0.4 and 0.75 exceed 0.16, so a stable character has 2 + 8 * 5 = 42 plans, and
            // any other 1 + 8 * 3 = 25.
            if (canJump && seconds > kThinkingPeriod * 2)
                plans.push_back({stick, seconds * skill_.pace, true, seconds == kLongest});
        }
    }
    return plans;
}

Vector3 Autopilot::Wish() const {
    const Vector3 position = actor_->Node().Position();
    if (route_->arenaRadius > 0) {
        const Vector3 way = Flattened(ArenaGoal() - position);
        return Length(way) < kArrived ? Vector3() : way;
    }
    const CourseRoute::Waypoint ahead = route_->At(position.z + kLookAhead);
    const float x = ahead.position.x + whim_.x * ahead.leeway;
    // The wish is 20 long whatever the sideways offset: 3 aside and 4 ahead become 12 and 16.
    return Normalized(Vector3(x - position.x, 0, kLookAhead)) * kFarEnough;
}

Vector3 Autopilot::ArenaGoal() const {
    const Vector3 whim(whim_.x, 0, whim_.y);
    const bool pictureIsUp = pictureGame_ && pictureGame_->CurrentPhase() == SkinSwitcherManager::Phase::Final;
    if (!pictureIsUp) {
        constexpr float kSafeShare = 0.6f;
        // With a radius of 10, a rested runner stays within 6 of the first waypoint, while a tired
        // one heads for the rim.
        const Vector3 spot = IsTired() ? Normalized(whim) : whim * kSafeShare;
        return route_->waypoints.at(0).position + spot * route_->arenaRadius;
    }

    const Vector3 position = actor_->Node().Position();
    std::optional<Vector3> nearest;
    for (const auto& tile : pictureGame_->switchers) {
        // A tired runner is sure of the wrong picture.
        if ((tile->selectedSprite == pictureGame_->SelectedSprite()) == IsTired()) continue;
        const Vector3 place = tile->Node().Position();
        if (!nearest || Distance(place, position) < Distance(*nearest, position)) nearest = place;
    }
    // Without a matching tile the goal is the runner's own place, moved by at most `kArrived`.
    return nearest.value_or(position) + whim * kArrived;
}

}  // namespace zarn::runner
