#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace zarn::battle {

/// Shows, among models named like the hero's weapon models, the one that the hero carries. It looks each time it is
/// enabled, so a pooled object shows the weapon of the hero of the moment.
class CurrentHeroWeaponSelector final : public Component {
public:
    /// The name of the weapon model that the running level's hero shows; empty without one.
    static std::string CurrentWeaponName();

    std::vector<Ref<GameObject>> weapons;

private:
    void OnEnabled() override;
};

}  // namespace zarn::battle
