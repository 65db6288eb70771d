/*
 * Drives the chat and rating controllers against the fixture's server and checks what the player
 * would see. The chat tests post lines and compare the dialogs that each post leads to. The
 * leaderboard tests fetch the list, wait for the callback and then query it. Tests that stop the
 * server start it again before they end.
 */
#include "controllers/chat_controller.h"
#include "controllers/rating_top_controller.h"
#include "foundation/localization_helper.h"
#include "tests/controllers/features_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;

class Chat : public test::FeaturesFixture {
protected:
    static ChatController& Controller() { return Get<ChatController>(); }

    /// The texts of the boxes shown since the last call.
    std::vector<std::string> TakeBoxes() {
        std::vector<std::string> texts;
        // The exchange empties the fixture's list, so a box is reported once and the next check
        // starts from nothing.
        for (const auto& dialog : std::exchange(feedback.dialogs, {})) texts.push_back(dialog.text);
        return texts;
    }

    static std::string Flooder() { return LocalizationHelper::Localize("ChatFlooder"); }
};

TEST_F(Chat, ALineIsPostedAndAFasterOneIsRefusedHere) {
    Controller();
    // Longer than the one second in which a further line is refused, so the first post is not held
    // back.
    RunFor(1.5);
    Controller().SendMessage("Hello, everyone", true);
    Settle();
    EXPECT_TRUE(TakeBoxes().empty());

    Controller().SendMessage("Hello again", true);
    // Checked before Settle, so the box must come from the call itself; after settling, no second
    // box may follow.
    EXPECT_EQ(TakeBoxes(), std::vector{Flooder()}) << "within a second: refused without asking";
    Settle();
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Chat, TheServersRefusalIsExplained) {
    Controller();
    RunFor(1.5);
    Controller().SendMessage("Same words", true);
    Settle();
    // Gets past the local one-second limit, so this refusal has to come from the server, though
    // the text is the same.
    RunFor(1.5);
    Controller().SendMessage("Same words", true);
    Settle();
    EXPECT_EQ(TakeBoxes(), std::vector{Flooder()}) << "a repeated line";

    RunFor(1.5);
    Controller().SendMessage("", true);
    Settle();
    EXPECT_EQ(TakeBoxes(), std::vector{LocalizationHelper::Localize("ChatNotAllowed")});
}

TEST_F(Chat, ALostPostSaysTheChatIsUnavailable) {
    Controller();
    RunFor(1.5);
    server.Stop();
    Controller().SendMessage("Anyone there?", true);
    Settle();
    EXPECT_EQ(TakeBoxes(), std::vector{LocalizationHelper::Localize("PostToChatErrorTemporaryUnavailable")});
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    server.Start();
}

class Leaderboard : public test::FeaturesFixture {
protected:
    static RatingTopController& Controller() { return Get<RatingTopController>(); }

    void Fetch() {
        bool called = false;
        Controller().SendTopRequest({Owner::Forever(), [&] { called = true; }});
        // A fatal assertion here leaves only Fetch; the calling test carries on.
        ASSERT_TRUE(RunUntil([&] { return called; }, 60));
        EXPECT_FALSE(feedback.loading);
    }
};

TEST_F(Leaderboard, ThePlayerFindsTheirPlace) {
    Grant("rating", 50);
    Fetch();
    ASSERT_GT(Controller().TopProfilesCount(), 0);
    const int place = Controller().GetPlace(profile.id);
    ASSERT_GT(place, 0);
    EXPECT_EQ(Controller().GetProfileRecord(profile.id)->rating, profile.rating);
    // Places count from 1 and indexes from 0, so place 3 is index 2. Place 0 means the id is not
    // listed.
    EXPECT_EQ(Controller().GetProfile(place - 1)->id, profile.id);
    EXPECT_EQ(Controller().GetProfile(-1), nullptr);
    EXPECT_EQ(Controller().GetProfile(Controller().TopProfilesCount()), nullptr);
    EXPECT_EQ(Controller().GetPlace(-5), 0);
}

TEST_F(Leaderboard, ALostAnswerStillCallsBackAndKeepsTheList) {
    Fetch();
    const int count = Controller().TopProfilesCount();
    server.Stop();
    // Fetch still requires the callback and a cleared loading flag, although no answer can come.
    Fetch();
    EXPECT_EQ(Controller().TopProfilesCount(), count);
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    server.Start();
    Controller().Reset();
    EXPECT_EQ(Controller().TopProfilesCount(), 0);
}

}  // namespace
}  // namespace zarn::controllers
