#include <algorithm>

#include "config/combat/chapter_components.h"
#include "foundation/game_register.h"
#include "foundation/layout/chapter_battle_status.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

class CampaignPlayTest : public GameFixture {
protected:
    CampaignPlayTest() {
        StartAtMenus();
        Run(R"(
            tap Campaign
            until CampaignPage/Play
            wait 1
        )");
    }

    /// Past the first ability choice, into the fight.
    void EnterTheFirstStage() {
        Run(R"(
            until NewAbilityWindow/Ability2 15
            wait 6
            tap NewAbilityWindow/Ability2
            until Controls/MovementStick 5
            absent NewAbilityWindow/Ability2
            wait 1
        )");
    }

    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
};

// The chapters' scenes are not in the game yet, so every load fails: the point is the button until then.
TEST_F(CampaignPlayTest, PlayStaysLockedUntilTheChapterHasLoadedAndCostsOneGame) {
    profile.energy = 12;
    Run(R"(
        allow "CreatePet is disabled!"
        tap CampaignPage/Play
        wait 0.1
        is CampaignPage/Play disabled
    )");
    EnterTheFirstStage();
    // So that a full-screen advertisement is ready for when the chapter ends.
    Run("logged \"LoadInterstitial\" 1");
    EXPECT_EQ(profile.energy, 7);
    EXPECT_TRUE(GameRegister::Get<model::UserProfile>().sceneData.AtDraskelMode());
}

// What the lower floors ask of the running chapter is answered from it.
TEST_F(CampaignPlayTest, TheChapterFightIsKnownToTheLayoutAndATrailerKeyGrantsAbilities) {
    EXPECT_FALSE(GameRegister::Get<IChapterBattleStatus>().IsInChapterBattle());
    Run(R"(
        allow "CreatePet is disabled!"
        tap CampaignPage/Play
    )");
    EnterTheFirstStage();
    EXPECT_TRUE(GameRegister::Get<IChapterBattleStatus>().IsInChapterBattle());

    using config::AbilityType;
    const auto taken = [this] { return std::ranges::count(profile.sceneData.abilities, AbilityType::Multishot); };
    const auto before = taken();
    auto& trailer = GameObject::Create("Trailer").Add<config::CinematicAbilitiySettings>();
    trailer.abilities = {AbilityType::Multishot};
    trailer.GrantAbilities();
    EXPECT_EQ(taken(), before + 1);
}

TEST_F(CampaignPlayTest, WithoutEnergyNothingIsSpentAndPlayIsFreedAgain) {
    profile.energy = 4;
    Run(R"(
        tap CampaignPage/Play
        until EnergyPurchaseBox/Close
        wait 1
        tap EnergyPurchaseBox/Close
        gone EnergyPurchaseBox/Close
        is CampaignPage/Play enabled
    )");
    EXPECT_EQ(profile.energy, 4);
}

}  // namespace
}  // namespace zarn::test
