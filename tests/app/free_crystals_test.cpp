#include "foundation/game_register.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

TEST_F(GameFixture, FreeCrystalsForAVideoOnBothPlayPages) {
    StartAtMenus();
    Run(R"(
        shot free_crystals_runner.png
        tap Campaign
        until CampaignPage/Play
        wait 1
        expect CampaignPage/FreeCrystals
    )");
    const int creditsBefore = Server().Profile().credits;
    Run(R"(
        tap CampaignPage/FreeCrystalsButton/Button
        wait 6
        expect RewardingPopup/Count "x10"
    )");
    EXPECT_EQ(Server().Profile().credits, creditsBefore + 10);
    // The offer waits out its cooldown on both pages.
    Run(R"(
        expect Crystals/Amount ")" +
        std::to_string(creditsBefore + 10) + R"("
        wait 3
        tap RewardingPopup/CloseCollider
        gone RewardingPopup/Title
        absent CampaignPage/FreeCrystals
        tap Runner
        until RunnerPage/Play
        wait 1
        absent RunnerPage/FreeCrystals
    )");
}

}  // namespace
}  // namespace zarn::test
