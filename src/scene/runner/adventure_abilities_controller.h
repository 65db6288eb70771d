#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/ability_type.h"
#include "config/combat/chapter_components.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "model/skills/weapon_features.h"

namespace zarn::config {
struct AbilityResource;
}

namespace zarn::battle {

using config::AbilityType;

/// The abilities that a chapter run may still offer: one pool for level-ups and one for each character that hands
/// them out. A service, rebuilt at every chapter start once the run, and so its hero, is in place.
class AdventureAbilitiesController final : public Object, public AbilityOffers, public config::IAbilityPicker {
public:
    /// Picks left of each ability; -1 for no limit.
    using Pool = OrderedMap<AbilityType, int>;

    static constexpr const char* AngelNpcName = "Angel";
    static constexpr const char* TrainerNpcName = "Trainer";
    static constexpr const char* PetPrerequisiteName = "Pet";

    /// Takes in the abilities that weapons grant.
    void Init();
    /// Called by the campaign once the chapter's run has been entered: before, the profile holds the last run's hero.
    void OnNewGameStart(bool isResume);
    /// The picks of the saved run are used up again, without applying them a second time.
    void ResumeFromSavePoint();
    void ResetAbilities();

    /// At most `count`, in random order, each offered once.
    std::vector<AbilityType> GetRandomCommonAbilities(int count) const;
    /// With nothing left to give, the angel heals.
    AbilityType GetRandomAngelAbility() const;
    /// Nothing when the trainer has nothing left to teach.
    std::optional<AbilityType> GetRandomTrainerAbility() const;
    /// The angel's, the trainer's or, for anyone else, the common pool's; `Heal` when that pool is spent.
    AbilityType GetRandomAbilityByNpc(std::string_view name) const;
    bool IsAbilityAvailable(AbilityType type, int count) const;

    /// Uses up one pick of the ability in every pool, and with `apply` gives it to the hero.
    void OnAbilitySelected(AbilityType ability, bool apply) override;
    /// A weapon has granted it: it counts as picked.
    void TakeOutOfOffers(AbilityType ability) override { OnAbilitySelected(ability, false); }

    const Pool& CommonPool() const { return commonAbilitiesPool_; }
    const Pool& AngelPool() const { return angelAbilitiesPool_; }
    const Pool& TrainerPool() const { return trainerAbilitiesPool_; }

private:
    std::vector<AbilityType> GetRandomAbilities(const Pool& pool, int count) const;
    bool IsPrerequisiteMet(const config::AbilityResource& resource) const;

    Pool commonAbilitiesPool_;
    Pool angelAbilitiesPool_;
    Pool trainerAbilitiesPool_;
};

}  // namespace zarn::battle
