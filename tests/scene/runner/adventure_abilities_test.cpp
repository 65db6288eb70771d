/*
 * Runs the ability pools against the shipped configuration: what a chapter unlocks, how picks use
 * it up, and what reaches the hero and the saved run. Most tests pick through the controller and
 * then read its pools or its offers. The pools hold the picks left per ability, where -1 means no
 * limit and 0 means spent. The controller comes from the game's register, so the fixture resets it
 * for each test.
 */
#include <gmock/gmock.h>

#include "config/combat/chapter_components.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "tests/model/battle/battle_fixture.h"
#include "tests/support/config_fixture.h"

namespace zarn::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The shipped abilities in chapter 1, and a hero to give them to.
class AdventureAbilitiesTest : public test::BattleFixture {
protected:
    AdventureAbilitiesTest() {
        test::LoadShippedConfig();
        // The pools are filled for the current chapter, so the configuration and the chapter must
        // both be set before the reset.
        profile.currentChapter = 1;
        abilities.ResetAbilities();
    }

    void GiveHero() {
        Hero& hero = AddHero();
        // A shared pointer with no owner: it points at the hero but never deletes it, because the
        // hero belongs to the battle. It must not be used after the battle has gone.
        GameContext::Current().playerHero = std::shared_ptr<Hero>(std::shared_ptr<Hero>(), &hero);
    }

    // Asks for far more than the pool holds, so the random choice returns everything that can
    // still be offered.
    std::vector<AbilityType> AllOffers() const { return abilities.GetRandomCommonAbilities(1000); }

    AdventureAbilitiesController& abilities = GameRegister::Get<AdventureAbilitiesController>();
};

TEST_F(AdventureAbilitiesTest, EachPoolHoldsWhatTheChapterHasUnlockedForIt) {
    const auto& common = abilities.CommonPool();
    EXPECT_EQ(common.at(AbilityType::DamageBoostMinor), -1);
    EXPECT_EQ(common.at(AbilityType::SideShot), 1);
    EXPECT_FALSE(common.contains(AbilityType::HealBoost));  // From chapter 2 on.
    EXPECT_EQ(abilities.AngelPool().at(AbilityType::Shields), 2);
    EXPECT_FALSE(abilities.AngelPool().contains(AbilityType::Invulnerability));
    EXPECT_TRUE(abilities.TrainerPool().contains(AbilityType::Multishot));
    EXPECT_FALSE(abilities.TrainerPool().contains(AbilityType::Shields));
    // Spent abilities stay in the pool with a count of 0, so they are left out here; unlimited
    // ones, at -1, do count.
    EXPECT_EQ(AllOffers().size(),
              static_cast<size_t>(std::ranges::count_if(common, [](const auto& e) { return e.second != 0; })));
}

TEST_F(AdventureAbilitiesTest, AnAbilityWithOnePickIsNeverOfferedAgainAndStaysSpent) {
    // SideShot goes from 1 to 0 and drops out of the offers, while the unlimited ability stays at
    // -1 however often it is taken.
    abilities.OnAbilitySelected(AbilityType::SideShot, false);
    abilities.OnAbilitySelected(AbilityType::DamageBoostMinor, false);
    EXPECT_THAT(AllOffers(), Not(Contains(AbilityType::SideShot)));
    EXPECT_THAT(AllOffers(), Contains(AbilityType::DamageBoostMinor));
    // A weapon that grants it once more must not turn it unlimited.
    abilities.OnAbilitySelected(AbilityType::SideShot, false);
    // Counting down once more would give -1, the mark for unlimited, so a spent ability has to
    // stay at 0.
    EXPECT_EQ(abilities.CommonPool().at(AbilityType::SideShot), 0);
    EXPECT_EQ(abilities.CommonPool().at(AbilityType::DamageBoostMinor), -1);

    // A pick counts in every pool that has the ability.
    abilities.OnAbilitySelected(AbilityType::DamageBoostMajor, false);
    EXPECT_EQ(abilities.CommonPool().at(AbilityType::DamageBoostMajor), 2);
    EXPECT_EQ(abilities.AngelPool().at(AbilityType::DamageBoostMajor), 2);
    EXPECT_EQ(abilities.TrainerPool().at(AbilityType::DamageBoostMajor), 2);
}

TEST_F(AdventureAbilitiesTest, SpentCharactersFallBackOnHealingOrLeave) {
    EXPECT_TRUE(abilities.GetRandomTrainerAbility().has_value());
    EXPECT_TRUE(abilities.AngelPool().contains(abilities.GetRandomAngelAbility()));
    // Chapter 0 leaves nothing to offer. The angel then falls back on healing, while the trainer
    // returns no ability at all, so callers must check for an empty result.
    profile.currentChapter = 0;
    abilities.ResetAbilities();
    EXPECT_EQ(abilities.GetRandomAngelAbility(), AbilityType::Heal);
    EXPECT_EQ(abilities.GetRandomAbilityByNpc("Angel"), AbilityType::Heal);
    EXPECT_EQ(abilities.GetRandomTrainerAbility(), std::nullopt);
    EXPECT_TRUE(AllOffers().empty());
}

TEST_F(AdventureAbilitiesTest, AChosenAbilityReachesTheHeroAndTheRunButHealingIsNotKept) {
    GiveHero();
    Hero& hero = *battle.GetHero();
    // Wounded to half first, since healing at full health would not show.
    hero.hp.ChangeTo(hero.hp.maxValue / 2, false);
    const int wounded = hero.hp.value;
    abilities.OnAbilitySelected(AbilityType::Heal, true);
    EXPECT_GT(hero.hp.value, wounded);
    auto& master = GameContext::Current().gameMaster;
    // The context's own pointer is set through the reference. The game master gets the battle's
    // game without owning it, so the two share one state.
    master = std::make_shared<GameMaster>(std::shared_ptr<DraskelGame>(std::shared_ptr<DraskelGame>(), &battle.game),
                                          nullptr, 15);
    abilities.OnAbilitySelected(AbilityType::MaxHealthBoost, true);
    // What comes after the win is the run's, but not the stage's statistics.
    master->ChangeStatus(GameStatus::Win);
    abilities.OnAbilitySelected(AbilityType::SideShot, true);
    EXPECT_THAT(Run().abilities, ElementsAre(AbilityType::MaxHealthBoost, AbilityType::SideShot));
    EXPECT_THAT(hero.stats.abilities, ElementsAre(AbilityType::MaxHealthBoost));
}

TEST_F(AdventureAbilitiesTest, AnAbilityThatAWeaponGrantsIsNoLongerOffered) {
    abilities.Init();
    // The ability is taken out through the AbilityOffers interface found in the register, and the
    // change has to show in the controller's own offers.
    GameRegister::Find<AbilityOffers>()->TakeOutOfOffers(AbilityType::Pierce);
    EXPECT_THAT(AllOffers(), Not(Contains(AbilityType::Pierce)));
}

TEST_F(AdventureAbilitiesTest, AResumedRunHasTheSamePicksLeft) {
    Run().abilities = {AbilityType::SideShot, AbilityType::Shields};
    // Takes the saved picks off the fresh pools: SideShot from 1 to 0, Shields from 2 to 1. It
    // must not add them to the run again, or the list would grow with each resume.
    abilities.ResumeFromSavePoint();
    EXPECT_EQ(abilities.CommonPool().at(AbilityType::SideShot), 0);
    EXPECT_EQ(abilities.AngelPool().at(AbilityType::Shields), 1);
    EXPECT_EQ(Run().abilities.size(), 2u);
}

TEST_F(AdventureAbilitiesTest, ATrailersKeyGrantsItsAbilitiesThroughTheRunsPicks) {
    GiveHero();
    abilities.Init();
    auto& settings = GameObject::Create("Chapter").Add<config::CinematicAbilitiySettings>();
    settings.abilities = {AbilityType::SideShot, AbilityType::DamageBoostMinor};
    // The component is given no controller, yet its abilities must end up in the run's list in
    // order and be taken from the pools.
    settings.GrantAbilities();
    EXPECT_THAT(Run().abilities, ElementsAre(AbilityType::SideShot, AbilityType::DamageBoostMinor));
    EXPECT_EQ(abilities.CommonPool().at(AbilityType::SideShot), 0) << "taken like any pick";
}

}  // namespace
}  // namespace zarn::battle
