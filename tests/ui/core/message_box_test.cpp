#include "ui/core/message_box.h"

#include "engine/widgets/canvas.h"
#include "foundation/game_register.h"
#include "tests/support/foundation_fixture.h"
#include "tools/drive/driver.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/message_box_behaviour.h"
#include "ui/core/view.h"

namespace zarn::test {
namespace {

class MessageBoxTest : public FoundationFixture {
protected:
    MessageBoxTest() {
        Canvas& canvas = Canvas::Create("Canvas");
        GameRegister::Get<ui::MessageBox>().Init(
            ui::MessageBoxBehaviour::Layout().Build(&canvas.Node()).Node().Get<ui::MessageBoxBehaviour>());
        RunFrames();
    }

    ui::MessageBox& box = GameRegister::Get<ui::MessageBox>();
    drive::Driver driver;
};

TEST_F(MessageBoxTest, EachBoxIsAnsweredOnceHoweverOftenItIsTapped) {
    std::vector<bool> answers;
    int confirmed = 0;
    box.ShowOkCancel("Title", "First", {Owner::Forever(), [&](bool ok) { answers.push_back(ok); }});
    box.Show("Title", "Second", Action{Owner::Forever(), [&] { ++confirmed; }});
    // Taps during the opening tween, and again while it closes.
    driver.Run(R"(
        tap MessageBox/Ok
        tap MessageBox/Ok
        wait 0.1
        until MessageBox/"Second" 3
        tap MessageBox/Ok
        tap MessageBox/Ok
        wait 2
    )");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(box.IsShowed());
}

TEST_F(MessageBoxTest, TheBackKeyAnswersTheBoxOnScreenAsItsCancel) {
    std::vector<bool> answers;
    box.ShowOkCancel("Title", "Question", {Owner::Forever(), [&](bool ok) { answers.push_back(ok); }});
    driver.Run("until MessageBox/Ok\nwait 0.5");
    GameRegister::Get<ui::DisplayWindowManager>().OnExit();
    GameRegister::Get<ui::DisplayWindowManager>().OnExit();
    driver.Run("wait 1");
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(MessageBoxTest, ABoxThatAsksNothingIsAcknowledgedHoweverItCloses) {
    int acknowledged = 0;
    box.Show("Title", "By the back key", Action{Owner::Forever(), [&] { ++acknowledged; }});
    box.Show("Title", "By a tap outside", Action{Owner::Forever(), [&] { ++acknowledged; }});
    driver.Run("until MessageBox/Ok\nwait 0.5");
    GameRegister::Get<ui::DisplayWindowManager>().OnExit();
    driver.Run("wait 1\nuntil MessageBox/\"By a tap outside\" 3\nwait 0.5\ntap MessageBox/Backdrop\nwait 2");
    EXPECT_EQ(acknowledged, 2);
    EXPECT_FALSE(box.IsShowed());
}

}  // namespace
}  // namespace zarn::test
