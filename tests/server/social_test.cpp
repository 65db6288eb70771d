/*
 * Checks chat delivery and the leaderboard with two devices on one server. The fixture's device is
 * already checked in as player 1, and a second guest becomes player 2 with its first request. Chat
 * lines wait on the server until a device's next request, so the tests count the commands in a
 * reply to see who was sent what.
 */
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;

using Social = test::PlayerFixture;

TEST_F(Social, ALineReachesOthersOnTheirNextPingAndNeverItsAuthor) {
    Device other = Guest("second");
    const auto post = [&](const std::string& text) {
        return Ask<PostToChatResult>(Make<PostToChat>(text, true)).error;
    };
    EXPECT_EQ(post("hello"), PostToChatErrorEnum::SUCCESS);
    EXPECT_EQ(post("again"), PostToChatErrorEnum::TOO_FAST);
    clock.Wait(2);
    // Compared with the last line that was accepted: "again" was refused, so "hello" still counts
    // as the latest.
    EXPECT_EQ(post("hello"), PostToChatErrorEnum::DUPLICATED);
    EXPECT_EQ(post(std::string(161, 'a')), PostToChatErrorEnum::NOT_ALLOWED);

    CheckInRequest start = CheckInFrom(other);
    start.handshake = true;
    EXPECT_EQ(Ask<HandshakeNotification>(start, &other).chatMessages.at(0).message, "hello");
    // No wait is needed here, since the refused lines above did not restart the pause between
    // posts.
    EXPECT_EQ(post("news"), PostToChatErrorEnum::SUCCESS);
    EXPECT_EQ(Put(device, BodyOf(Ping())).size(), 1u);

    const Commands pinged = Put(other, BodyOf(Ping()));
    // The ping's own answer and the line. The next ping brings one command again, because a line
    // is delivered once.
    EXPECT_EQ(pinged.size(), 2u);
    EXPECT_EQ(Pick<ChatMessageEvent>(pinged).message,
              (ChatMessage{.profileId = 1, .name = "Player_1", .message = "news", .dateTime = controls.Now()}));
    EXPECT_EQ(Put(other, BodyOf(Ping())).size(), 1u);
}

TEST_F(Social, TheLeaderboardPutsTheBestFirst) {
    Device other = Guest("second");
    Ask<PlayerPrefsResponse>(Make<PlayerPrefsRequest>(PlayerPrefsRecord{.name = "Ann"}), &other);
    // The grant follows Ann's request and lands on her, player 2, as the expected rows show.
    // Player_1 keeps a rating of 0.
    controls.Grant("rating", 30);
    EXPECT_EQ(ExpectOk<TopResponse>(TopRequest()).topProfiles,
              (std::vector<RatingProfileStructure>{{.id = 2, .name = "Ann", .level = 1, .rating = 30},
                                                   {.id = 1, .name = "Player_1", .level = 1}}));
}

}  // namespace
}  // namespace zarn::server
