#include "ui/core/message_box.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/timing/tick_engine.h"
#include "tests/support/foundation_fixture.h"
#include "tools/drive/driver.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/loading_screen.h"
#include "ui/core/message_box_behaviour.h"
#include "ui/core/popup_message.h"
#include "ui/core/view.h"

namespace zarn::test {
namespace {

class MessageBoxTest : public FoundationFixture {
protected:
    MessageBoxTest() {
        GameRegister::Get<ui::MessageBox>().Init(
            ui::MessageBoxBehaviour::Layout().Build(&canvas.Node()).Node().Get<ui::MessageBoxBehaviour>());
        RunFrames();
    }

    Canvas& canvas = Canvas::Create("Canvas");
    ui::MessageBox& box = GameRegister::Get<ui::MessageBox>();
    drive::Driver driver;
};

/// The part of the screen, from top to bottom, that the letters of a text take.
std::pair<float, float> LettersSpan(const Text& text) {
    const Rect rect = text.GetWidget().ScreenRect();
    const float half = text.Layout().size.y * rect.Size().y / text.GetWidget().Size().y / 2;
    return {rect.Center().y - half, rect.Center().y + half};
}

std::pair<float, float> Span(const GameObject& node) {
    const Rect rect = node.Get<Widget>().ScreenRect();
    return {rect.min.y, rect.max.y};
}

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

TEST_F(MessageBoxTest, ABoxWithNothingToSayShowsNoEmptyWellAndTheNextBoxItsText) {
    box.Show("Oops", "");
    box.Show("Title", "Second");
    driver.Run(R"(
        until MessageBox/Ok
        wait 0.5
        absent MessageBox/Message
        tap MessageBox/Ok
        until MessageBox/"Second" 3
        expect MessageBox/Message
    )");
}

TEST_F(MessageBoxTest, AToastToldAsABoxOpensRisesClearOfTheBoxAndComesBackOnceItCloses) {
    // The toasts lie over the box, as on the main menu.
    TickEngine ticks;
    auto& toasts = GameRegister::Get<ui::PopupMessage>();
    toasts.Init(&ui::PopupMessageBehaviour::Layout().Build(&canvas.Node()).Node().Get<ui::PopupMessageBehaviour>());
    ticks.Add(toasts);
    // A request fails: its toast goes up, and the box of the window that waited for it opens in the same frame.
    toasts.ShowBadNews("Can't reach the server. Check your connection.");
    box.Show("Attention", "The connection to the server was lost.");
    driver.Run("until MessageBox/Ok\nwait 0.3");
    GameObject& rising = *canvas.Node().FindDescendant("Rising");
    ASSERT_EQ(rising.Children().size(), 1u);
    const Text& toast = rising.Children().front()->FindChild("Text")->Get<Text>();
    const auto [panelLow, panelHigh] = Span(*canvas.Node().FindDescendant("Panel"));
    const auto [titleLow, titleHigh] = Span(*canvas.Node().FindDescendant("Header"));
    const float boxLow = std::min({panelLow, panelHigh, titleLow, titleHigh});
    const float boxHigh = std::max({panelLow, panelHigh, titleLow, titleHigh});
    for (int step = 0; step < 5; ++step) {
        const auto [low, high] = LettersSpan(toast);
        EXPECT_TRUE(high < boxLow || low > boxHigh) << "at " << step << ": the toast spans " << low << " to " << high
                                                    << ", the box " << boxLow << " to " << boxHigh;
        driver.Run("wait 1");
    }

    // A toast after the box is gone rises from its usual place again.
    box.Hide();
    driver.Run("wait 3");
    toasts.ShowGoodNews("Level up!");
    driver.Run("wait 0.1");
    const Text& later = rising.Children().back()->FindChild("Text")->Get<Text>();
    const auto [low, high] = LettersSpan(later);
    EXPECT_TRUE(low < boxHigh && high > boxLow) << "the toast spans " << low << " to " << high;

    // News told again while its toast still shows, or while it waits, is not told twice.
    toasts.ShowGoodNews("Level up!");
    toasts.ShowBadNews("Not enough crystals");
    toasts.ShowBadNews("Not enough crystals");
    driver.Run("wait 3");
    const auto shown = [&rising](std::string_view text) {
        return std::ranges::count_if(rising.Children(), [text](const GameObject* toast) {
            return toast->IsActive() && toast->FindChild("Text")->Get<Text>().GetText() == text;
        });
    };
    EXPECT_EQ(shown("Level up!"), 1);
    EXPECT_EQ(shown("Not enough crystals"), 1);
}

// A paused level stops the scaled clock, and a box opened over its pause menu must still dim it.
TEST_F(MessageBoxTest, ABoxOverAPausedLevelDimsWhatItCovers) {
    Time::SetScale(0);
    box.ShowOkCancel("Attention", "Leave the level?", {Owner::Forever(), [](bool) {}});
    driver.Run("until MessageBox/Ok\nwait 0.5");
    EXPECT_FLOAT_EQ(canvas.Node().FindDescendant("Backdrop")->Get<Image>().GetColor().a, 1);
    Time::SetScale(1);
}

// A toast speaks of the screen it was told on: the loading screen of the next one takes it down, and what waited
// behind it, yet the same news may be told again there.
TEST_F(MessageBoxTest, TheLoadingScreenTakesDownTheToastsOfTheScreenBefore) {
    TickEngine ticks;
    auto& toasts = GameRegister::Get<ui::PopupMessage>();
    toasts.Init(&ui::PopupMessageBehaviour::Layout().Build(&canvas.Node()).Node().Get<ui::PopupMessageBehaviour>());
    ticks.Add(toasts);
    ui::LoadingScreen& loading = ui::LoadingScreen::Layout().Build(&canvas.Node()).Node().Get<ui::LoadingScreen>();
    toasts.ShowBadNews("The items were not fused.");
    toasts.ShowBadNews("Not enough coins");
    driver.Run("wait 0.1");
    GameObject& rising = *canvas.Node().FindDescendant("Rising");
    const auto active = [&rising] {
        return std::ranges::count_if(rising.Children(), [](const GameObject* toast) { return toast->IsActive(); });
    };
    ASSERT_EQ(active(), 1);

    loading.Show();
    driver.Run("wait 3");
    EXPECT_EQ(active(), 0) << "a toast, or the one that waited, shows over the loading screen";
    toasts.ShowBadNews("The items were not fused.");
    driver.Run("wait 0.1");
    EXPECT_EQ(active(), 1);
}

}  // namespace
}  // namespace zarn::test
