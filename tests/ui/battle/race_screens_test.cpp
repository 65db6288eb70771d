/*
 * Drives the race's finish popup, its qualified counter and its countdown as built widgets, then
 * reads back their texts and visibility. The fixture builds the screens on a canvas and runs
 * frames before a test body starts. The finish test sends the same popup through several rounds of
 * showing and closing, so each round starts from the state the last one left.
 */
#include "ui/battle/race_screens.h"

#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/game_register.h"
#include "tests/support/config_fixture.h"
#include "ui/battle/level_controls.h"
#include "ui/core/view.h"

namespace zarn::test {
namespace {

using runner::LevelFinishView;

class RaceScreensTest : public ConfigFixture {
protected:
    RaceScreensTest() { RunFrames(); }

    static bool Shown(const GameObject& object) { return object.IsActiveInHierarchy(); }

    // Must stay declared before finish, whose initializer reads it. Both are set before the
    // constructor body runs frames.
    ui::RaceScreens& screens =
        ui::RaceScreens::Layout().Build(&Canvas::Create("Race").Node()).Node().Get<ui::RaceScreens>();
    ui::FinishPopupMenu& finish = *screens.finishPopup;
};

TEST_F(RaceScreensTest, AFinishShowsWhatThePlaceEarnedAndWaitsBeforeItCloses) {
    struct Case {
        LevelFinishView view;
        bool goldShown, replays;
        std::string cups;
    };
    // Gold stays hidden for a victory worth 0 and for a defeat carrying 10, and shows for the last
    // level's victory with 35.
    const Case cases[] = {
        {{.isVictory = true, .place = 2, .cups = 5, .gold = 0}, false, false, "+5"},
        {{.isVictory = false, .canRestartWithAds = true, .cups = -3, .gold = 10}, false, true, "-3"},
        {{.isVictory = true, .isLastLevel = true, .place = 1, .cups = 4, .gold = 35}, true, false, "+4"},
    };
    const ui::LevelControls controls = ui::BuildLevelControls(Canvas::Create("Controls").GetWidget());
    for (const Case& c : cases) {
        int closed = 0;
        finish.Show(c.view, {Owner::Forever(), [&] { ++closed; }}, {}, {});
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(Shown(controls.movementStick.Node())) << "the sticks steer behind the popup";
        EXPECT_FALSE(Shown(controls.jumpButton.Node()));
        RunFor(1);
        EXPECT_EQ(finish.cups->GetText(), c.cups);
        EXPECT_EQ(Shown(*finish.gold->Node().Parent()->Parent()), c.goldShown);
        EXPECT_EQ(Shown(*finish.restartByAds), c.replays);
        EXPECT_EQ(Shown(*finish.crown), c.view.isVictory);
        EXPECT_EQ(Shown(*finish.tips), !c.view.isVictory);
        EXPECT_FALSE(finish.closeBtn->IsInteractable()) << "closable within the first two seconds";
        // Brings the wait to 2.5 seconds, past the two-second lock, which runs out although the
        // time scale is 0.
        RunFor(1.5);
        EXPECT_TRUE(finish.closeBtn->IsInteractable());
        finish.Hide();
        finish.Hide();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Shown(controls.cameraStick.Node()));
    }
}

TEST_F(RaceScreensTest, TheCounterShowsTheQualifiedOfTheCountOrTheCountAlone) {
    ui::RunnerUI& overlay = *screens.runnerUI;
    overlay.Show();
    EXPECT_EQ(overlay.qualifiedLabel->GetText(), "FINISHED");
    overlay.SetQualified(4);
    EXPECT_EQ(overlay.qualifiedCount->GetText(), "4");

    ui::CountDownPopup& countDown = *screens.countDown;
    for (const int count : {3, 2, 1}) {
        countDown.SetCount(count);
        EXPECT_EQ(countDown.counter->GetText(), std::to_string(count));
        // The remainder picks the colour: 3 takes entry 0, 2 takes entry 2 and 1 takes entry 1.
        EXPECT_EQ(countDown.counter->GetColor(), ui::CountDownPopup::COLORS[count % 3]);
    }
    countDown.SetEnable(false);
    EXPECT_FALSE(Shown(countDown.counter->Node()));
}

}  // namespace
}  // namespace zarn::test
