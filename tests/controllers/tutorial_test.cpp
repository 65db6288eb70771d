/*
 * Checks when the tutorial is due: after a successful sync, for a login without a completion mark,
 * while the player is at level 1 with no experience. Decide asks the controller and returns what
 * its callback received, and the tests compare that with the mark in Preferences. Steps within a
 * test build on each other, since the mark and profile left by one decide the next.
 */
#include "controllers/tutorial_controller.h"
#include "engine/platform/preferences.h"
#include "net/connection/connection_identity.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using net::ErrorEnum;

class Tutorial : public test::ControllersFixture {
protected:
    // NET_CANCELED with false comes back if the callback has not run when the call returns, so
    // each comparison also proves that the answer is given at once.
    std::pair<ErrorEnum, bool> Decide(ErrorEnum syncResult = ErrorEnum::OK) {
        std::pair<ErrorEnum, bool> decision{ErrorEnum::NET_CANCELED, false};
        Get<TutorialController>().LaunchTutorialIfNeededAfterSync(
            {Owner::Forever(), [&](ErrorEnum status, bool shouldEnter) { decision = {status, shouldEnter}; }},
            syncResult);
        return decision;
    }

    const std::string key = "IsTutorialSessionComplete_" + Get<net::IConnectionIdentity>().GetLogin();
};

TEST_F(Tutorial, StartsOnceForEachLoginAndOnlyForAPlayerWhoHasEarnedNothing) {
    using Decision = std::pair<ErrorEnum, bool>;
    // Asking for it is not playing it: until its race is up it is due at every start.
    EXPECT_EQ(Decide(), Decision(ErrorEnum::OK, true));
    EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_EQ(Decide(), Decision(ErrorEnum::OK, true));
    Get<TutorialController>().MarkTutorialSessionComplete();
    EXPECT_EQ(Preferences::GetInt(key), 1);
    EXPECT_EQ(Decide(), Decision(ErrorEnum::OK, false));

    // With the mark gone, only the profile can account for the refusals that follow.
    Preferences::DeleteKey(key);
    profile.level = 2;
    EXPECT_EQ(Decide(), Decision(ErrorEnum::OK, false));
    profile.level = 1;
    profile.experience = 1;
    EXPECT_EQ(Decide(), Decision(ErrorEnum::OK, false));
    profile.experience = 0;
    EXPECT_EQ(Decide(ErrorEnum::NET_NO_RESPONSE), Decision(ErrorEnum::NET_NO_RESPONSE, false));
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("(NET_NO_RESPONSE)")));
    EXPECT_FALSE(Preferences::HasKey(key));
}

TEST_F(Tutorial, ACallbackThatFailsLeavesItDue) {
    auto& tutorial = Get<TutorialController>();
    EXPECT_THROW(tutorial.LaunchTutorialIfNeededAfterSync(
                     {Owner::Forever(), [](ErrorEnum, bool) { throw std::runtime_error("no scene"); }}),
                 std::runtime_error);
    // The exception reaches the caller and no mark is written, so the next request answers true
    // again.
    EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_EQ(Decide(), std::pair(ErrorEnum::OK, true));
}

}  // namespace
}  // namespace zarn::controllers
