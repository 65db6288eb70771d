/*
 * Runs effects in two stages: `Add` only parks them, and `Update` merges or places them, ticks the
 * running ones and drops the expired. `Update` does nothing without an owner, so `SetOwnerObject`
 * has to come first.
 */
#include "model/battle/effects.h"

#include "model/battle/creature_body.h"

namespace zarn::battle {

void Effects::Add(const std::string& name, EffectPtr effect) {
    // A second effect of the same name added before the next update replaces the first; the two
    // are not merged.
    pendingEffects_.insert_or_assign(name, std::move(effect));
}

void Effects::SetOwnerObject(CreatureBody& owner) {
    ownerObj_ = Ref<CreatureBody>(&owner);
}

void Effects::Update(float dt) {
    CreatureBody* owner = ownerObj_.Get();
    if (!owner) return;
    // The waiting list is emptied first, so an effect added during this loop waits for the next
    // update.
    for (auto& [name, effect] : std::exchange(pendingEffects_, {})) {
        if (const auto running = components_.find(name); running != components_.end()) {
            running->second->Merge(*owner, *effect);
        } else {
            components_.emplace(name, effect);
            effect->OnPlaced(*owner);
        }
    }
    std::vector<std::pair<std::string, EffectPtr>> expired;
    // Loops over a copy, so an effect's update may change `components_`. Effects placed just above
    // get their first tick here.
    for (const auto& [name, effect] : std::vector(components_.begin(), components_.end())) {
        effect->Update(*owner, dt);
        if (effect->IsExpired()) expired.emplace_back(name, effect);
    }
    for (const auto& [name, effect] : expired) {
        // Called before the erase, so `HasEffect` still finds the effect meanwhile.
        effect->OnRemoved(*owner);
        components_.erase(name);
    }
}

void Effects::RemoveAll() {
    CreatureBody* owner = ownerObj_.Get();
    for (const EffectPtr& effect : GetAll()) {
        if (owner) effect->OnRemoved(*owner);
    }
    components_.clear();
}

}  // namespace zarn::battle
