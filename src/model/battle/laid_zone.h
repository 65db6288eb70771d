#pragma once

#include <string>

#include "engine/core/callback.h"
#include "model/battle/dvector3.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

/// A damage zone as the skill that laid it sees it: a patch of the level that hurts by itself. The scene's zones are
/// these; `ZoneMaker` lays them. What is set on one lasts for one use.
class LaidZone {
public:
    virtual ~LaidZone() = default;

    /// A delayed zone strikes once after a warning; any other hurts for as long as the hero stands in it.
    virtual bool IsDelayed() const = 0;
    /// Only a delayed zone ever triggers.
    virtual void SetTriggerCallback(Callback<void(LaidZone&)> callback) = 0;
    virtual void SetSound(std::string name) = 0;
    /// Whoever is hurt gets a copy.
    virtual void SetEffectOnDamage(EffectPtr effect) = 0;

    virtual DVector3 Position() const = 0;
    /// Moves it to the point's x and z, keeping its own height, and turns it to look along `forward` on the ground.
    virtual void Place(const DVector3& at, const DVector3& forward) = 0;
    /// Back to its pool; a zone without one stops hurting.
    virtual void ReturnObject() = 0;
};

}  // namespace zarn::battle
