/*
 * Turns the experience of the run into levels and each level into an owed ability pick. A
 * collected coin leads to UpdateExp, which raises the level as often as the experience allows;
 * LevelUp then heals the hero and, once the bar has filled, asks for an ability choice. One choice
 * is open at a time, and needToPickAbilities_ holds the rest until the window calls back. A
 * resumed run rebuilds its level from the experience and its owed picks from the picks recorded in
 * the run.
 */
#include "scene/runner/adventure_level_up_controller.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_loader.h"

namespace zarn::battle {
namespace {

IAdventureLevelDisplay* Display() {
    return GameRegister::Find<IAdventureLevelDisplay>();
}

model::SceneData& Run() {
    return GameRegister::Get<model::UserProfile>().sceneData;
}

/// The run's experience as whole points; a negative value counts as none.
int RunExperience() {
    return static_cast<int>(std::max(0.f, Run().experience));
}

}  // namespace

void AdventureLevelUpController::Init() {
    GameRegister::Get<SceneLoader>().OnChapterStarted.Subscribe(this, &AdventureLevelUpController::OnNewGameStart);
    GameContext::Current().OnReinitialized.Subscribe(this, [this] {
        // Pickups are listened to under level_, renewed first, because the resolver is looked up
        // afresh with each reinitialised context.
        level_.Renew();
        if (const auto& resolver = GameContext::Current().pickupResolver) {
            resolver->OnPickedUp.Subscribe(Owner(level_), [this](PickupType type) { UpdateExp(type); });
        }
    });
    GameRegister::Set<IOwedAbilityPicks>(*this);
}

void AdventureLevelUpController::OnNewGameStart(bool /*isResume*/) {
    needToPickAbilities_ = 0;
    instantSpin_ = false;
    adventureExp_ = 0;
    adventureLvl_ = 1;
    if (auto* display = Display()) {
        display->SetLevel(1, false);
        display->AddExpProgress(0, false, false, {});
    }
}

int AdventureLevelUpController::Requirement(int level) {
    return GameRegister::Get<config::ResourceManager>().GetAdventureExperience(level);
}

int AdventureLevelUpController::MaxLevel() const {
    const std::shared_ptr<Hero>& hero = GameContext::Current().playerHero;
    return hero ? hero->heroParams.maxLevel : kDefaultMaxLevel;
}

bool AdventureLevelUpController::IsMaxLvl() const {
    // A requirement of 0 means that no further level is defined, which ends levelling even below
    // the hero's maximum.
    return adventureLvl_ >= MaxLevel() || Requirement(adventureLvl_) == 0;
}

void AdventureLevelUpController::UpdateExp(PickupType type) {
    if (type != PickupType::Coin || IsMaxLvl()) return;
    int counted = adventureExp_;
    // Experience already turned into levels plus the progress within the current one; only what
    // the run holds beyond that is new.
    for (int level = 1; level < adventureLvl_; ++level) counted += Requirement(level);
    const int target = RunExperience();
    if (counted == target) return;
    int requirement = Requirement(adventureLvl_);
    if (requirement <= 0) return;
    int gain = target - counted;
    // With requirements of 10, 20 and 30, a hero at level 1 with 4 points whose run reaches 35
    // gains 31. That makes 35 against 10, so level 2 with 25 left, then level 3 with 5 left, and
    // the bar stands at 5/30. At the top level the loop stops and the remainder is dropped.
    while (gain > 0 && !IsMaxLvl()) {
        const int reached = gain + adventureExp_;
        if (reached < requirement) {
            if (auto* display = Display()) {
                display->AddExpProgress(static_cast<float>(reached) / static_cast<float>(requirement), false, true, {});
            }
            adventureExp_ += gain;
            break;
        }
        // The old progress is already in `reached`; left standing, it would be counted again in
        // the next round.
        adventureExp_ = 0;
        LevelUp();
        gain = reached - requirement;
        requirement = Requirement(adventureLvl_);
        if (requirement <= 0) break;
    }
    if (auto* display = Display()) display->AnimateExpProgress();
}

void AdventureLevelUpController::LevelUp() {
    ++adventureLvl_;
    const int level = adventureLvl_;
    ++needToPickAbilities_;
    if (auto* display = Display()) {
        // The level is captured by value, since adventureLvl_ may have risen again before the bar
        // is full and this runs.
        display->AddExpProgress(1, true, true, {this, [this, level] { GiveNewAbility(level); }});
        ShowLevel();
    } else {
        GiveNewAbility(level);
    }
    GameContext& context = GameContext::Current();
    if (context.playerHero && context.playerObject) {
        if (auto* hero = context.playerObject->Find<HeroBehaviour>()) {
            hero->Heal(context.playerHero->heroParams.GetLevelUpHeal());
        }
    }
}

void AdventureLevelUpController::GiveNewAbility(int level) {
    auto* windows = GameRegister::Find<ILevelWindows>();
    // Returning here loses nothing: the pick stays owed, and CheckAbilitiesToPick offers it when
    // the open choice calls back.
    if (!windows || windows->IsAbilityChoiceOpen() || needToPickAbilities_ <= 0) return;
    windows->ShowAbilityChoice(level, {this, [this](config::AbilityType ability) { OnNewAbilitySelected(ability); }},
                               {this, [this] { CheckAbilitiesToPick(); }});
    if (instantSpin_) windows->StopAbilityChoiceSpin();
}

void AdventureLevelUpController::OnNewAbilitySelected(config::AbilityType ability) {
    needToPickAbilities_ = std::max(0, needToPickAbilities_ - 1);
    // Kept in the run's data, so that a resumed run can tell how many picks are still owed.
    ++Run().abilityPicks;
    if (auto* display = Display()) display->ShowAbility(ability);
}

void AdventureLevelUpController::CheckAbilitiesToPick() {
    // Owed picks follow one another, and the instant spin lasts until the last of them is made.
    if (needToPickAbilities_ > 0) return GiveNewAbility(-1);
    instantSpin_ = false;
}

void AdventureLevelUpController::OfferOwedPicks() {
    if (needToPickAbilities_ > 0) GiveNewAbility(-1);
}

void AdventureLevelUpController::GiveAbilities(int count) {
    if (count <= 0) return;
    needToPickAbilities_ += count;
    GiveNewAbility(-1);
}

void AdventureLevelUpController::GiveAbilitiesForCinematic(int count) {
    if (count <= 0) return;
    // Covers both cases: a choice already open is stopped below, and those opened later are
    // stopped in GiveNewAbility.
    instantSpin_ = true;
    if (auto* windows = GameRegister::Find<ILevelWindows>()) {
        windows->StopAbilityChoiceSpin();
        windows->SetAbilityChoiceCinematic();
    }
    // Counted first, because GiveNewAbility does nothing while no pick is owed.
    needToPickAbilities_ += count;
    GiveNewAbility(-1);
}

void AdventureLevelUpController::SetMaxLevel() {
    // Raises the level alone; no picks are owed for the levels skipped.
    adventureLvl_ = MaxLevel();
    ShowLevel();
}

void AdventureLevelUpController::OnMaxLevelIncreased() {
    ShowLevel();
}

void AdventureLevelUpController::ShowLevel() {
    if (auto* display = Display()) display->SetLevel(adventureLvl_, IsMaxLvl());
}

void AdventureLevelUpController::ResumeFromSavePoint() {
    adventureLvl_ = 1;
    // Holds the whole experience for now; ShowResumedLevel takes off each level passed and leaves
    // the progress within the last.
    adventureExp_ = RunExperience();
    // Must precede the lines below, which need the level that it works out. It does so even
    // without a display.
    ShowResumedLevel();
    model::SceneData& run = Run();
    // A save point of a version that counted no picks had made them all.
    if (run.abilityPicks < 0)
        run.abilityPicks = (run.isTutorialRun || run.OwesOpeningPick() ? 0 : 1) + adventureLvl_ - 1;
    // Level 4 with 2 level-up picks made leaves 4 - 1 - 2 = 1 owed. It is only noted here;
    // OfferOwedPicks opens the choice.
    needToPickAbilities_ = adventureLvl_ - 1 - run.LevelUpPicks();
}

void AdventureLevelUpController::ShowResumedLevel() {
    IAdventureLevelDisplay* display = Display();
    for (int requirement = Requirement(adventureLvl_); requirement > 0; requirement = Requirement(adventureLvl_)) {
        // With requirements of 10, 20 and 30, 35 points pass two levels and stop at level 3 with 5
        // left, the same state that UpdateExp reaches, so the next coin doesn't grant these levels
        // again.
        if (adventureExp_ > 0 && requirement <= adventureExp_ && !IsMaxLvl()) {
            adventureExp_ -= requirement;
            ++adventureLvl_;
            continue;
        }
        if (display) {
            display->SetLevel(adventureLvl_, IsMaxLvl());
            const float fill = static_cast<float>(adventureExp_) / static_cast<float>(requirement);
            // At the hero's maximum level the remaining points may exceed the requirement, so the
            // bar is capped at full.
            display->AddExpProgress(std::min(1.f, fill), false, true, {});
            display->AnimateExpProgress();
        }
        return;
    }
    // Reached when no further level is defined: the bar is shown empty, whatever experience is
    // left.
    if (display) {
        display->SetLevel(adventureLvl_, IsMaxLvl());
        display->AddExpProgress(0, false, true, {});
        display->AnimateExpProgress();
    }
}

}  // namespace zarn::battle
