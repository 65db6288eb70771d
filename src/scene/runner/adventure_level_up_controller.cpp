#include "scene/runner/adventure_level_up_controller.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/scene_loader.h"

namespace zarn::battle {

namespace {

float RunExperience() {
    return GameRegister::Get<model::UserProfile>().sceneData.experience;
}

}  // namespace

void AdventureLevelUpController::Init() {
    GameRegister::Set<IOwedAbilityPicks>(*this);
    GameRegister::Get<SceneLoader>().OnChapterStarted.Subscribe(this, &AdventureLevelUpController::OnNewGameStart);
    GameContext::Current().OnReinitialized.Subscribe(this, [this] {
        if (const auto& resolver = GameContext::Current().pickupResolver)
            resolver->OnPickedUp.Subscribe(this, &AdventureLevelUpController::UpdateExp);
    });
}

int AdventureLevelUpController::Requirement(int level) {
    return GameRegister::Get<config::ResourceManager>().GetAdventureExperience(level);
}

int AdventureLevelUpController::MaxLevel() const {
    const std::shared_ptr<Hero>& hero = GameContext::Current().playerHero;
    return hero ? hero->heroParams.maxLevel : DefaultMaxLevel;
}

bool AdventureLevelUpController::IsMaxLvl() const {
    return adventureLvl_ >= MaxLevel() || Requirement(adventureLvl_) == 0;
}

void AdventureLevelUpController::OnNewGameStart(bool /*isResume*/) {
    needToPickAbilities_ = 0;
    adventureExp_ = 0;
    adventureLvl_ = 1;
    windowShown_ = false;
    ShowLevel();
    ShowExperience(0, true);
}

void AdventureLevelUpController::UpdateExp(PickupType type) {
    if (type != PickupType::Coin || IsMaxLvl()) return;
    int counted = adventureExp_;
    for (int level = 1; level < adventureLvl_; ++level) counted += Requirement(level);
    const auto target = static_cast<int>(RunExperience());
    if (counted == target) return;
    int requirement = Requirement(adventureLvl_);
    if (requirement <= 0) return;
    int gain = target - counted;
    while (gain > 0 && !IsMaxLvl()) {
        const int sum = gain + adventureExp_;
        if (sum < requirement) {
            ShowExperience(static_cast<float>(sum) / static_cast<float>(requirement), false);
            adventureExp_ += gain;
            break;
        }
        adventureExp_ = 0;
        LevelUp();
        gain = sum - requirement;
        requirement = Requirement(adventureLvl_);
        if (requirement <= 0) break;
    }
}

void AdventureLevelUpController::LevelUp() {
    ++adventureLvl_;
    ShowExperience(1, false);
    ShowLevel();
    ++needToPickAbilities_;
    GameContext& context = GameContext::Current();
    if (context.playerHero && context.playerObject) {
        if (auto* hero = context.playerObject->Find<HeroBehaviour>())
            hero->Heal(context.playerHero->heroParams.GetLevelUpHeal());
    }
    GiveNewAbility(adventureLvl_);
}

void AdventureLevelUpController::GiveNewAbility(int level) {
    if (windowShown_ || needToPickAbilities_ <= 0) return;
    auto* windows = GameRegister::Find<ILevelWindows>();
    if (windows == nullptr) return;
    windowShown_ = true;
    windows->ShowAbilityChoice(level, {this, [this](config::AbilityType ability) { OnNewAbilitySelected(ability); }},
                               {this, [this] { CheckAbilitiesToPick(); }});
}

void AdventureLevelUpController::OnNewAbilitySelected(config::AbilityType ability) {
    --needToPickAbilities_;
    if (auto* view = GameRegister::Find<IAdventureLevelView>()) view->ShowAbility(ability);
}

void AdventureLevelUpController::CheckAbilitiesToPick() {
    windowShown_ = false;
    if (needToPickAbilities_ > 0) GiveNewAbility(-1);
}

void AdventureLevelUpController::GiveAbilities(int count) {
    if (count <= 0) return;
    needToPickAbilities_ += count;
    GiveNewAbility(-1);
}

void AdventureLevelUpController::SetMaxLevel() {
    adventureLvl_ = MaxLevel();
    ShowLevel();
}

void AdventureLevelUpController::ResumeFromSavePoint() {
    adventureLvl_ = 1;
    adventureExp_ = static_cast<int>(std::max(0.0f, RunExperience()));
    for (int requirement = Requirement(adventureLvl_); requirement > 0; requirement = Requirement(adventureLvl_)) {
        if (adventureExp_ > 0 && requirement <= adventureExp_ && !IsMaxLvl()) {
            adventureExp_ -= requirement;
            ++adventureLvl_;
            continue;
        }
        ShowLevel();
        ShowExperience(std::min(1.0f, static_cast<float>(adventureExp_) / static_cast<float>(requirement)), false);
        return;
    }
    ShowLevel();
    ShowExperience(0, false);
}

void AdventureLevelUpController::ShowLevel() const {
    if (auto* view = GameRegister::Find<IAdventureLevelView>()) view->ShowLevel(adventureLvl_, IsMaxLvl());
}

void AdventureLevelUpController::ShowExperience(float fraction, bool instant) const {
    if (auto* view = GameRegister::Find<IAdventureLevelView>()) view->SetExperience(fraction, instant);
}

}  // namespace zarn::battle
