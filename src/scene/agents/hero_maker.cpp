/*
 * Prepares the player's object for a stage and clears it afterwards. InitPlayer builds the hero
 * from the profile, adds the components that drive it, restores what the run has saved, dresses it
 * and hands it to the game. ResetPlayerObject goes the other way, writing hit points, charge and
 * last chance back to the same run data, so that the next InitPlayer picks them up. The object
 * itself survives; only the components made for the stage are removed.
 */
#include "scene/agents/hero_maker.h"

#include "engine/core/console.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/params_loaders.h"
#include "model/profile/user_profile.h"
#include "model/skills/ability_resolver.h"
#include "model/skills/active_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/skill_factory.h"
#include "model/skills/weapon_feature.h"
#include "model/skills/weapon_skill.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/ai/navigation.h"
#include "scene/controls/controls.h"
#include "scene/controls/scanner.h"
#include "scene/visuals/animation_controllers.h"
#include "scene/visuals/draskel_mesh_combiner.h"

namespace zarn::battle {

namespace {

constexpr int kMainPlayerId = 1;

template <class T>
void DestroyComponent(GameObject& object) {
    // A component that is absent is skipped, so the caller need not know which controls the object
    // was given.
    if (T* component = object.Find<T>()) component->Destroy();
}

}  // namespace

Hero& HeroMaker::InitPlayer(GameObject& playerObject, double x, double z) {
    std::shared_ptr<Hero> hero = CreatePlayerAgent();
    // Only x and z are set; the object keeps its height.
    playerObject.SetPosition({static_cast<float>(x), playerObject.Position().y, static_cast<float>(z)});
    hero->Place(x, z);
    auto& behaviour = playerObject.Add<HeroBehaviour>();
    // The behaviour gets its hero before the animation controller is set up with that behaviour.
    behaviour.SetAgent(hero);
    playerObject.Add<HeroAnimationController>().Init(playerObject, behaviour);
    playerObject.Add<EnemyScanner>();
    playerObject.Add<CcpNavigation>();
    ApplySavedState(*hero);
    const auto& run = GameRegister::Get<model::UserProfile>().sceneData;
    const config::PotionResource* weapon = model::HeroStructureEx::GetPotionResource(run.hero);
    ApplyEquipment(playerObject, -1, weapon ? weapon->family : std::string(), hero->HeroWeapon(), false);
    // The hero joins the game last, once its saved state and equipment are in place.
    game_.AddPlayer(kMainPlayerId, hero);
    return *hero;
}

std::shared_ptr<Hero> HeroMaker::CreatePlayerAgent() const {
    auto& profile = GameRegister::Get<model::UserProfile>();
    const auto& heroStruct = profile.sceneData.hero;
    model::HeroParams params = GameRegister::Get<model::HeroParamsLoader>().FromHeroStructure(heroStruct, profile);
    model::ItemPropertyService::ApplyToHeroParams(heroStruct, params);
    auto hero = std::make_shared<Hero>(game_.GetNextId(), params);
    hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(
        MakeSkillInstance(model::HeroStructureEx::GetPotionSkillId(heroStruct), *hero));
    // A hero cannot go on without a weapon skill, so a missing skill or one of another kind stops
    // the stage setup here.
    if (!hero->weapon) throw std::logic_error("The hero's weapon skill is no weapon");
    const config::PotionResource* weapon = model::HeroStructureEx::GetPotionResource(heroStruct);
    // Only weapons rarer than RARE carry a feature; RARE itself does not. The factory may also
    // return none, hence the check before the start.
    if (weapon != nullptr && weapon->rarity > protocol::ResourceRarity::RARE) {
        hero->weaponFeature = MakeWeaponFeatureInstance(hero->weapon.get(), *hero, weapon->rarity);
        if (hero->weaponFeature) hero->weaponFeature->Start();
    }
    hero->immune = false;
    return hero;
}

void HeroMaker::ApplySavedState(Hero& hero) const {
    model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    const auto& abilities = GameRegister::Get<AbilityResolver>();
    // Abilities come first, so that the saved hit points and charge are set on the hero as those
    // abilities leave it.
    abilities.ApplyAbilities(hero, run.abilities);
    abilities.ApplyAbilities(hero, run.equipAbilities);
    // Zero means that nothing was saved, and the hero keeps the hit points it was built with. The
    // same goes for the charge.
    if (run.lastChapterHp > 0) hero.hp.ChangeTo(run.lastChapterHp, true);
    if (run.lastChapterCharge > 0 && hero.activeSkill) hero.activeSkill->SetCharge(run.lastChapterCharge);
    hero.lastChanceUsed = run.lastChanceUsed;
    hero.stats.OnLevelStart(run);
}

void HeroMaker::ApplyEquipment(GameObject& playerObject, int armorSetIx, const std::string& weaponName,
                               const IHeroSkill* weaponSkill, bool isMenu) {
    if (auto* combiner = playerObject.Find<DraskelMeshCombiner>()) {
        try {
            combiner->Start();
            combiner->Bake(static_cast<int16_t>(armorSetIx), isMenu);
        } catch (const std::exception& e) {
            // The failure is logged and reported but goes no further, so the weapon below is still
            // chosen.
            Console::LogError(std::string("Failed to combine mesh: ") + e.what());
            DebugUtils::reportBug(e);
        }
    }
    HeroWeaponKeeper* keeper = playerObject.FindInChildren<HeroWeaponKeeper>(Inactive::Include);
    // Without a weapon name the keeper falls back to its entry 0.
    if (keeper != nullptr) weaponName.empty() ? keeper->Select(0) : keeper->Select(weaponName);
    const std::string attackType = weaponSkill ? weaponSkill->AttackTypeName : std::string();
    // With no attack type, the trail and the weapon's material stay as they are.
    if (attackType.empty()) return;
    if (auto* trails = playerObject.FindInChildren<MissileTrailKeeper>(Inactive::Include))
        trails->SelectTrail(attackType);
    if (keeper != nullptr) keeper->SetWeaponMaterial(attackType);
}

void HeroMaker::ResetPlayerObject(GameObject& playerObject) const {
    auto* behaviour = playerObject.Find<HeroBehaviour>();
    // An object already reset has no behaviour, so a second call does nothing and cannot overwrite
    // the saved values.
    if (behaviour == nullptr) return;
    if (Hero* hero = behaviour->hero) {
        model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
        // Saved before Clear, which drops the behaviour's pointer to the hero.
        run.lastChapterHp = hero->hp.value;
        run.lastChapterCharge = hero->activeSkill ? hero->activeSkill->GetCharge() : 0;
        run.lastChanceUsed = hero->lastChanceUsed;
        hero->effects.RemoveAll();
        // The behaviour goes with the stage, while the hero may still be asked for between stages.
        hero->behaviour = nullptr;
    }
    behaviour->Clear();
    // The agent is only switched off, as it belongs to the object and was not added by InitPlayer.
    if (auto* agent = playerObject.Find<NavMeshAgent>()) agent->SetEnabled(false);
    DestroyComponent<GuiControls>(playerObject);
    DestroyComponent<KeyboardControls>(playerObject);
    DestroyComponent<CcpNavigation>(playerObject);
    DestroyComponent<EnemyScanner>(playerObject);
    DestroyComponent<HeroAnimationController>(playerObject);
    // The behaviour goes last, because the animation controller was set up with a reference to it.
    DestroyComponent<HeroBehaviour>(playerObject);
}

}  // namespace zarn::battle
