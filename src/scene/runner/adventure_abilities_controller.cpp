/*
 * Keeps how many picks of each ability the run may still offer, in a common, an angel and a
 * trainer pool. ResetAbilities fills the pools from the resources that suit the chapter and the
 * hero, and the getters draw from them at random without using anything up. OnAbilitySelected is
 * where a pick is spent, and where it is applied to the hero and recorded in the run. Resuming
 * refills the pools and replays the recorded picks without applying them.
 */
#include "scene/runner/adventure_abilities_controller.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/battle/hero.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/user_profile.h"
#include "model/skills/ability_resolver.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"

namespace zarn::battle {

namespace {

/// Used up at once: a pick of these heals, and is not kept in the run.
constexpr AbilityType kConsumableAbilities[] = {AbilityType::Heal};

bool IsConsumable(AbilityType type) {
    return std::ranges::find(kConsumableAbilities, type) != std::end(kConsumableAbilities);
}

template <class List, class Item>
bool Lists(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

void AddTo(AdventureAbilitiesController::Pool& pool, AbilityType type, int picks) {
    if (pool.contains(type)) {
        Console::LogError(Format("Ability {0} is listed twice; its first row counts", EnumName(type)));
        return;
    }
    pool[type] = picks;
}

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

}  // namespace

void AdventureAbilitiesController::Init() {
    // One object serves under both interfaces, so picks asked for through either of them come from
    // the same pools.
    GameRegister::Set<AbilityOffers>(*this);
    GameRegister::Set<config::IAbilityPicker>(*this);
}

void AdventureAbilitiesController::OnNewGameStart(bool /*isResume*/) {
    ResetAbilities();
}

void AdventureAbilitiesController::ResetAbilities() {
    commonAbilitiesPool_ = {};
    angelAbilitiesPool_ = {};
    trainerAbilitiesPool_ = {};
    const int chapter = Profile().currentChapter;
    for (const config::AbilityResource& resource : GameRegister::Get<config::ResourceManager>().GetAbilities()) {
        // Both tests read the profile as it stands now, so the run's chapter and hero must be in
        // place before the pools are filled.
        if (resource.unlockChapter > chapter || !IsPrerequisiteMet(resource)) continue;
        // The pools don't exclude each other: an ability that requires no character and is allowed
        // for both goes into all three. One that requires a character stays out of the common
        // pool.
        if (resource.requiredNPCs.empty()) AddTo(commonAbilitiesPool_, resource.abilityType, resource.maxLevel);
        if (Lists(resource.allowedForNPCs, AngelNpcName)) {
            AddTo(angelAbilitiesPool_, resource.abilityType, resource.maxLevel);
        }
        if (Lists(resource.allowedForNPCs, TrainerNpcName)) {
            AddTo(trainerAbilitiesPool_, resource.abilityType, resource.maxLevel);
        }
    }
}

bool AdventureAbilitiesController::IsPrerequisiteMet(const config::AbilityResource& resource) const {
    // Only a prerequisite that contains the pet's name is tested; an empty or different one counts
    // as met.
    if (resource.prerequisite.empty() || resource.prerequisite.find(PetPrerequisiteName) == std::string::npos) {
        return true;
    }
    return model::HeroStructureEx::GetSocksId(Profile().sceneData.hero) >= 0;
}

void AdventureAbilitiesController::ResumeFromSavePoint() {
    ResetAbilities();
    // Walks a copy, because OnAbilitySelected works on the same profile list. With `apply` false
    // it adds nothing there, so resuming doesn't double the record.
    for (const AbilityType ability : std::vector(Profile().sceneData.abilities)) OnAbilitySelected(ability, false);
}

bool AdventureAbilitiesController::IsAbilityAvailable(AbilityType type, int count) const {
    // Only 0 means spent; -1, no limit, passes.
    if (count == 0) return false;
    const config::AbilityResource* resource = GameRegister::Get<config::ResourceManager>().GetAbility(type);
    // An ability without a resource or without a list of heroes is open to every hero.
    if (resource == nullptr || resource->heroIds.empty()) return true;
    return Lists(resource->heroIds, Profile().sceneData.batteHeroId);
}

std::vector<AbilityType> AdventureAbilitiesController::GetRandomAbilities(const Pool& pool, int count) const {
    std::vector<AbilityType> types;
    for (const auto& [type, picks] : pool) {
        if (IsAbilityAvailable(type, picks)) types.push_back(type);
    }
    RandomSource& random = RandomSource::Shared();
    // Shuffles from the back: with 4 types, slot 3 swaps with one of slots 0 to 3, then slot 2
    // with one of 0 to 2, then slot 1 with one of 0 and 1. The upper bound of Range must be
    // exclusive, or the index would run past the end.
    for (int i = static_cast<int>(types.size()); i >= 2; --i) {
        std::swap(types[static_cast<size_t>(i - 1)], types[static_cast<size_t>(random.Range(0, i))]);
    }
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. Asking for 3 when 2 are available gives 2.
    types.resize(std::min(types.size(), static_cast<size_t>(std::max(count, 0))));
    return types;
}

std::vector<AbilityType> AdventureAbilitiesController::GetRandomCommonAbilities(int count) const {
    return GetRandomAbilities(commonAbilitiesPool_, count);
}

AbilityType AdventureAbilitiesController::GetRandomAngelAbility() const {
    const std::vector<AbilityType> drawn = GetRandomAbilities(angelAbilitiesPool_, 1);
    return drawn.empty() ? AbilityType::Heal : drawn.front();
}

std::optional<AbilityType> AdventureAbilitiesController::GetRandomTrainerAbility() const {
    const std::vector<AbilityType> drawn = GetRandomAbilities(trainerAbilitiesPool_, 1);
    if (drawn.empty()) return std::nullopt;
    return drawn.front();
}

AbilityType AdventureAbilitiesController::GetRandomAbilityByNpc(std::string_view name) const {
    if (name == AngelNpcName) return GetRandomAngelAbility();
    const Pool& pool = name == TrainerNpcName ? trainerAbilitiesPool_ : commonAbilitiesPool_;
    const std::vector<AbilityType> drawn = GetRandomAbilities(pool, 1);
    return drawn.empty() ? AbilityType::Heal : drawn.front();
}

void AdventureAbilitiesController::OnAbilitySelected(AbilityType ability, bool apply) {
    // A spent ability stays at 0: below it would read as unlimited.
    for (Pool* pool : {&commonAbilitiesPool_, &angelAbilitiesPool_, &trainerAbilitiesPool_}) {
        const auto found = pool->find(ability);
        // A limit of 2 goes to 1 and then 0, while -1 is never counted down and so stays
        // unlimited.
        if (found != pool->end() && found->second > 0) --found->second;
    }
    if (!apply) return;
    GameContext& context = GameContext::Current();
    Hero* hero = context.playerHero.get();
    // Between stages the hero has no body: the run's abilities are applied to the next stage's hero.
    if (hero != nullptr && hero->behaviour) GameRegister::Get<AbilityResolver>().ApplyAbility(*hero, ability);
    // Leaves before the record is written, so a heal isn't among the abilities of the run.
    if (IsConsumable(ability)) return;
    Profile().sceneData.abilities.push_back(ability);
    if (hero != nullptr) {
        // Tells the statistics whether the pick was made during a running level or outside one.
        const bool levelRunning = context.gameMaster && context.gameMaster->Status() == GameStatus::Active;
        hero->stats.OnAbilityAdded(ability, levelRunning);
    }
}

}  // namespace zarn::battle
