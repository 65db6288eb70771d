#pragma once

#include "model/battle/components.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

/// A creature's running effects. A new one waits for the next update, so anyone may add one at any time.
class Effects final : public Components<TemporalEffect> {
public:
    void Add(const std::string& name, EffectPtr effect) override;
    void Add(const EffectPtr& effect) { Add(effect->GetName(), effect); }
    /// For an effect that serves as the pattern for many creatures.
    void AddClone(const TemporalEffect& effect) { Add(effect.Clone()); }

    /// Waiting effects don't count.
    bool HasEffect(std::string_view name) const { return components_.contains(name); }
    void Update(float dt);
    /// Waiting effects stay.
    void RemoveAll();
    void SetOwnerObject(CreatureBody& owner);

private:
    OrderedMap<std::string, EffectPtr> pendingEffects_;
    Ref<CreatureBody> ownerObj_;
};

}  // namespace zarn::battle
