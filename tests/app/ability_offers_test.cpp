/*
 * Enters a chapter as the second hero, wearing socks, and checks which abilities the controller
 * offers. The order of the steps matters: dressing the hero restarts the game, so the ability
 * table is changed after that, yet before the chapter is entered and its offers are read.
 */
#include <gmock/gmock.h>

#include "config/resources/resource_manager.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/user_profile.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

using config::AbilityType;

class AbilityOffersTest : public GameFixture {
protected:
    static constexpr int kSecondHero = 2;

    /// The shipped table, changed for this game only: a pet's ability from the first chapter, and abilities kept for
    /// one hero each.
    static void OpenTheTable() {
        const auto& rows = GameRegister::Get<config::ResourceManager>().GetAbilities();
        for (auto& row : const_cast<std::vector<config::AbilityResource>&>(rows)) {
            if (row.abilityType == AbilityType::PetDamageBoost) row.unlockChapter = 1;
            // The two shots are kept for different heroes, so one run shows both sides of the
            // rule: hero 2 must get SideShot and must not get FrontShot.
            if (row.abilityType == AbilityType::SideShot) row.heroIds = {kSecondHero};
            if (row.abilityType == AbilityType::FrontShot) row.heroIds = {1};
        }
    }

    /// The server gives the second hero and a pair of socks; the player puts them on. The last run had no hero.
    void WearSocksOnTheSecondHero() {
        // Any common socks will do; when several match, the last one is taken.
        std::optional<protocol::CurrencyType> socks;
        for (const config::CurrencyResource* item :
             GameRegister::Get<config::ResourceManager>().FindEquipmentByRarity(protocol::ResourceRarity::COMMON))
            if (item->inventoryType == protocol::EquipmentType::SOCKS) socks = item->type;
        ASSERT_TRUE(socks);
        Server().Grant("SKIN", kSecondHero);
        Server().Grant(EnumName(*socks), 1);
        // The grants are made on the server, and the restart lets the client load them before the
        // backpack is searched.
        Run("restart\nuntil RunnerPage/Play 30\nwait 1");
        auto& profile = GameRegister::Get<model::UserProfile>();
        // Nothing here picks the hero: after the grant and the restart the profile must already
        // have the second one as current.
        ASSERT_EQ(profile.currentHeroId, kSecondHero);
        const auto found = std::ranges::find(profile.backpack, *socks, &protocol::EquipmentItem::currency);
        ASSERT_NE(found, profile.backpack.end());
        profile.SetEquipmentItem(protocol::EquipmentType::SOCKS, *found);
    }
};

TEST_F(AbilityOffersTest, AChapterOffersWhatItsOwnHeroMayTake) {
    StartAtMenus();
    WearSocksOnTheSecondHero();
    OpenTheTable();
    // With no hero left from an earlier run, the offers below can only rest on the hero this
    // chapter starts with.
    ASSERT_FALSE(GameRegister::Get<model::UserProfile>().sceneData.hero) << "no run yet";
    Run("allow \"CreatePet is disabled!\"");
    Run(drive::kEnterFirstFight);

    const auto& offers = GameRegister::Get<battle::AdventureAbilitiesController>();
    ASSERT_GE(model::HeroStructureEx::GetSocksId(GameRegister::Get<model::UserProfile>().sceneData.hero), 0);
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().sceneData.batteHeroId, kSecondHero);
    EXPECT_TRUE(offers.CommonPool().contains(AbilityType::PetDamageBoost)) << "the run's hero wears socks";
    EXPECT_TRUE(offers.IsAbilityAvailable(AbilityType::SideShot, 1));
    EXPECT_FALSE(offers.IsAbilityAvailable(AbilityType::FrontShot, 1)) << "kept for the first hero";
    // So large a count leaves little to chance: SideShot should turn up among the draws, and
    // FrontShot has every opportunity to show itself if it is wrongly in the pool.
    const std::vector<AbilityType> drawn = offers.GetRandomCommonAbilities(100);
    EXPECT_THAT(drawn, ::testing::Contains(AbilityType::SideShot));
    EXPECT_THAT(drawn, ::testing::Not(::testing::Contains(AbilityType::FrontShot)));
}

}  // namespace
}  // namespace zarn::test
