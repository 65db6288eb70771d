/*
 * Checks how an answer is paired with its request and what gets logged when an answer carries an
 * error code. Answers are built by hand with a chosen id and code and handed straight to a matcher
 * or to the logger. A matcher looks at the request when an answer comes, so the request's id can
 * still change after the matcher was made.
 */
#include "controllers/abstract_controller.h"

#include "protocol/features/upgrades.h"
#include "protocol/profile/check_in.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

struct Probe : AbstractController {
    using AbstractController::logError;
};

template <class Response>
Response AnswerTo(int64_t requestId, ErrorEnum code = ErrorEnum::OK) {
    Response response;
    response.requestId = requestId;
    response.errCode = static_cast<int32_t>(code);
    return response;
}

using ControllerBase = test::ControllersFixture;

TEST_F(ControllerBase, AnAnswerIsKnownByItsClassAndItsRequestsIdWhenItIsAsked) {
    const auto checkIn = std::make_shared<CheckInRequest>();
    const auto upgrade = std::make_shared<UpgradeEquipRequest>();
    const net::ResponseMatcher checkInMatcher = net::MatchesRequest<CheckInResponse, net::ErrorResponse>(checkIn);
    const net::ResponseMatcher upgradeMatcher = net::MatchesRequest<UpgradeEquipResponse>(upgrade);
    // The ids are set after the matchers were made, so a matcher that copied the id at once would
    // miss 8 and 9.
    checkIn->id = 8;
    upgrade->id = 9;

    EXPECT_TRUE(checkInMatcher(AnswerTo<CheckInResponse>(8)));
    EXPECT_FALSE(checkInMatcher(AnswerTo<CheckInResponse>(7))) << "an older check-in's answer";
    EXPECT_TRUE(checkInMatcher(AnswerTo<net::ErrorResponse>(8, ErrorEnum::ERROR)));
    EXPECT_FALSE(checkInMatcher(AnswerTo<UpgradeEquipResponse>(8)));
    EXPECT_TRUE(upgradeMatcher(AnswerTo<UpgradeEquipResponse>(9)));
    // The id fits, but this matcher wasn't given ErrorResponse among its classes.
    EXPECT_FALSE(upgradeMatcher(AnswerTo<net::ErrorResponse>(9, ErrorEnum::ERROR)));
    EXPECT_TRUE(net::MatchesType<UpgradeEquipResponse>(AnswerTo<UpgradeEquipResponse>(0)));
}

TEST_F(ControllerBase, AFailedAnswerIsLoggedWithTheRequestWhenThatIsKnown) {
    auto answer = AnswerTo<UpgradeEquipResponse>(9, ErrorEnum::NOT_ENOUGH_COINS);
    answer.request = std::make_shared<UpgradeEquipRequest>();
    Probe::logError(answer);
    EXPECT_THAT(console.TakeErrors(),
                testing::Contains(testing::StartsWith("Got error code: NOT_ENOUGH_COINS(14) in response to >> ${")));

    // With no request and no name for code 77, the number stands in both places and the line isn't
    // logged as an error.
    answer.request = nullptr;
    answer.errCode = 77;
    Probe::logError(answer);
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(console.Text(), testing::HasSubstr("Got error code: 77(77) in response, full response << ${"));
}

}  // namespace
}  // namespace zarn::controllers
