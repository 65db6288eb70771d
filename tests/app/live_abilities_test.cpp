#include <gmock/gmock.h>

#include "model/battle/damage_controller.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using config::AbilityType;

/// What the hero does with what it has: how many of its shots fly at once against a monster beside it, which may
/// freeze, and how far it walks in a moment.
struct Prowess {
    float walked = 0;
    size_t shots = 0;
    bool froze = false;
};

class LiveAbilitiesTest : public LiveLevelFixture {
protected:
    /// From the hero's place at the start of the stage, which every room keeps free, with a monster beside it.
    Prowess Measure() {
        Prowess prowess;
        battle::AiCreature& target = Spawn(101, 0, 3);
        for (int i = 0; i < 30; ++i) {
            driver.RunFor(0.1);
            prowess.shots = std::max(prowess.shots, HeroShots());
            prowess.froze |= target.frozen;
        }
        target.hp.ChangeTo(0, true);
        driver.RunFor(0.5);
        const Vector3 from = Player().Position();
        Run("key W 0.6");
        driver.RunFor(0.3);
        prowess.walked = Player().Position().z - from.z;
        Run("key S 0.6");
        driver.RunFor(0.3);
        return prowess;
    }

    static void Take(AbilityType ability) {
        GameRegister::Get<battle::AdventureAbilitiesController>().OnAbilitySelected(ability, true);
    }
};

TEST_F(LiveAbilitiesTest, TakenAbilitiesChangeWhatTheHeroDoesAndGoWithItIntoTheNextStage) {
    const Prowess before = Measure();
    const int maxHpBefore = Hero().heroParams.maxHp;
    for (const AbilityType ability :
         {AbilityType::MaxHealthBoost, AbilityType::RunSpeedBoost, AbilityType::SideShot, AbilityType::FrostShots})
        Take(ability);
    MakeHeroHardy();
    const Prowess after = Measure();
    EXPECT_GT(Hero().heroParams.maxHp, maxHpBefore);
    EXPECT_GT(after.walked, before.walked * 1.05f) << "a faster run at once";
    EXPECT_GT(after.shots, before.shots) << "shots to the sides as well";
    EXPECT_TRUE(after.froze && !before.froze) << "frost on the shots";

    // Healing is used up at once: it heals, and is not kept.
    Hero().hp.ChangeTo(Hero().hp.maxValue / 2, false);
    const int wounded = Hero().hp.value;
    Take(AbilityType::Heal);
    EXPECT_GT(Hero().hp.value, wounded);
    EXPECT_THAT(RunState().abilities, ::testing::Not(::testing::Contains(AbilityType::Heal)));

    WinThisStage();
    EXPECT_THAT(RunState().abilities, ::testing::IsSupersetOf({AbilityType::MaxHealthBoost, AbilityType::RunSpeedBoost,
                                                               AbilityType::SideShot, AbilityType::FrostShots}));
    EXPECT_EQ(Hero().heroParams.maxHp, Hero().hp.maxValue) << "the new stage's hero";
    EXPECT_GT(Hero().heroParams.maxHp, maxHpBefore);
    MakeHeroHardy();
    const Prowess later = Measure();
    EXPECT_GT(later.walked, before.walked * 1.05f) << "a faster run";
    EXPECT_GT(later.shots, before.shots);
    EXPECT_TRUE(later.froze);
}

TEST_F(LiveAbilitiesTest, TheHeroOfAFinishedStageKeepsNoBodyToHurt) {
    const std::shared_ptr<battle::Hero> old = Context().playerHero;
    WinThisStage();
    ASSERT_NE(Context().playerHero, old);
    EXPECT_FALSE(old->behaviour);
    // A hit that still reaches it, as a zone of the old level deals to whoever stood in it, changes nothing.
    const int hp = old->hp.value;
    battle::DamageController::CreatureDamage({.damageType = battle::DamageType::Area, .target = old.get(), .value = 50},
                                             false);
    EXPECT_EQ(old->hp.value, hp);
    EXPECT_GT(Hero().hp.value, 0);
}

// The shields that the ability raises stop every shot of a monster, however fast it flies, and hurt the hero never.
TEST_F(LiveAbilitiesTest, TheHerosShieldsStopEveryShotOfAShooter) {
    Take(AbilityType::Shields);
    Spawn(102, 4);  // a skeleton, which throws bones
    const int hp = Hero().hp.value;
    size_t shots = 0;
    for (double t = 0; t < 8; t += 0.05) {
        driver.RunFor(0.05);
        shots = std::max(shots, Missiles() - HeroShots());
    }
    EXPECT_GT(shots, 0u) << "it shot at the hero";
    EXPECT_EQ(Hero().hp.value, hp);
}

}  // namespace
}  // namespace zarn::test
