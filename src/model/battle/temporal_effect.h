#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace zarn::battle {

class CreatureBody;

/// A state that sits on a creature for a while and may act at intervals. Times are seconds of its own clock.
class TemporalEffect : public Object {
public:
    /// A period of 0 or less never ticks.
    TemporalEffect(float period, float duration) : period(period), nextTickTime(period), expireTime(duration) {}

    /// Effects of one name merge instead of adding up.
    virtual std::string GetName() const = 0;
    /// A fresh one like this, for another creature.
    virtual std::shared_ptr<TemporalEffect> Clone() const = 0;

    virtual void OnPlaced(CreatureBody& /*owner*/) {}
    virtual void OnRemoved(CreatureBody& /*owner*/) {}
    /// Runs on for the newcomer's duration, even when more was left.
    virtual void Merge(CreatureBody& /*owner*/, const TemporalEffect& other) {
        expireTime = lifeTime + other.expireTime;
    }

    void Update(CreatureBody& owner, float dt);
    bool IsExpired() const { return lifeTime > expireTime; }

    const float period;
    float lifeTime = 0;
    float nextTickTime;
    float expireTime;

protected:
    virtual void Trigger(CreatureBody& /*owner*/) {}
    virtual void AfterUpdate(CreatureBody& /*owner*/, float /*dt*/) {}
};

using EffectPtr = std::shared_ptr<TemporalEffect>;

}  // namespace zarn::battle
