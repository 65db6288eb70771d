#pragma once

#include <string>

#include "engine/core/callback.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

/// What a monster's movement tricks and its AI ask of its body besides what every creature's does: the scene's monster
/// behaviour with its navigation, or a test's stand-in.
class MonsterBody {
public:
    virtual ~MonsterBody() = default;

    /// Moves it at once by the offset, keeping it on walkable ground.
    virtual void InstantMove(const DVector3& offset) = 0;
    /// Sets it down at once at (x, 0, z).
    virtual void PlaceAt(double x, double z) = 0;
    /// The first point where the straight way from `from` to `to` leaves walkable ground, or `to` itself.
    virtual DVector3 ProbeWalkable(const DVector3& from, const DVector3& to) const = 0;
    /// Along an arc `height` high; `landed` runs at the end. `ease` names the curve.
    virtual void Jump(const DVector3& to, float height, float seconds, const std::string& ease, float jumpDistance,
                      Callback<void()> landed) = 0;
    /// The attack animation's phase: 0 wind-up, 1 running, 2 ending.
    virtual void HandleSkillStage(int stage) = 0;
    /// How far its model sinks below the ground.
    virtual void SetModelDepth(float depth) = 0;
    /// Whether it walks on the navigation mesh; off while it is under the ground.
    virtual void EnableNavigation(bool enabled) = 0;

    // What its AI asks.
    /// Its current skill is running.
    virtual bool IsWeaponActive() const = 0;
    /// An index out of range is ignored.
    virtual void SelectSkill(int index) = 0;
    /// Plays the attack, starts the current skill and stops walking.
    virtual void StartCurrentSkill() = 0;
};

}  // namespace zarn::battle
