/*
 * Checks scroll views, carousels and a list that recycles its rows, by dragging with a simulated
 * finger and letting time run. Carousel events go into a shared log, with an element's name for a
 * selection and a dot for a stop, so one string shows both what happened and in which order.
 * Positions are compared with numbers that follow from the sizes of the view, its content and the
 * spacing.
 */
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/recycling_list.h"
#include "tests/support/widget_fixture.h"

namespace zarn {
namespace {

class WidgetScrollingTest : public test::WidgetFixture {
protected:
    // Stops game time for all tests here, so they pass only if scrolling keeps moving while the
    // game is paused.
    WidgetScrollingTest() { Time::SetScale(0); }

    Carousel& AddCarousel(const CarouselOptions& options) {
        Widget& widget = root.AddChild("Carousel");
        for (const char* name : {"a", "b", "c", "d"}) widget.AddChild(name, Anchoring::Centered({200, 200}));
        auto& carousel = widget.Add<Carousel>(options);
        carousel.selectionChanged.Subscribe(Owner::Forever(), [this](GameObject& element) { log += element.Name(); });
        carousel.stopped.Subscribe(Owner::Forever(), [this] { log += '.'; });
        return carousel;
    }

    std::string log;
};

TEST_F(WidgetScrollingTest, AViewCoastsAfterAFlickAndSpringsBackFromItsEnds) {
    auto& view = AddBox({500, 1000}).Add<ScrollView>();
    view.Content().SetHeight(5000);
    // 1 is the start of the content and 0 its end. With 5000 units in a view of 1000 there are
    // 4000 to scroll, so a drag of 400 gives 0.9.
    EXPECT_EQ(view.NormalizedPosition(), 1);
    Drag(kMiddle, {0, 400});
    RunFor(1);
    EXPECT_NEAR(view.NormalizedPosition(), 0.9, 1e-4);

    // With 0 as the last argument the finger leaves with speed. The drag alone would end at 800,
    // and coasting carries the view past 1200.
    Drag(kMiddle, {0, 400}, 0);
    ASSERT_TRUE(RunUntil([&] { return !view.IsMoving(); }));
    EXPECT_GT(view.Offset(), 1200);

    view.SetNormalizedPosition(1);
    Drag(kMiddle, {0, -400}, 0);
    // Beyond the end the content follows the finger by less than half: a drag of 400 must show
    // under 200 units of overshoot.
    EXPECT_TRUE(view.Offset() < 0 && view.Offset() > -200) << view.Offset();
    RunFor(1.5);
    EXPECT_EQ(view.Offset(), 0);

    view.SetNormalizedPosition(0);
    // Shrinking the content leaves the view far past its new end, so it has to spring back to 1500
    // - 1000 = 500.
    view.Content().SetHeight(1500);
    RunFor(1.5);
    EXPECT_EQ(view.Offset(), 500);
}

TEST_F(WidgetScrollingTest, DragsGoByTheirAxisAndCancelTheButtonTheyStartOn) {
    Carousel& pages = AddCarousel({.fitElements = true});
    auto& view = pages.Elements()[0]->Add<ScrollView>();
    view.Content().SetHeight(5000);
    view.Content().AddChild("Button").Add<Button>().clicked.Subscribe(Owner::Forever(), [&] { log += '!'; });
    // Mostly vertical, so it belongs to the inner view and not to the pages. It starts on the
    // button but must not click it, while the drag of 5 units below still counts as a tap.
    Drag(kMiddle, {-100, 300});
    EXPECT_NEAR(view.Offset(), 300, 0.01);
    Drag(kMiddle, {5, 5});
    EXPECT_EQ(log, "!");

    // Mostly horizontal, so the view keeps its offset. It is too short and slow to turn the page
    // and settles back on "a", while the flick after it reaches "b".
    Drag(kMiddle, {-300, 100});
    RunFor(0.5);
    EXPECT_NEAR(view.Offset(), 300, 0.01);
    Drag(kMiddle, {-300, 0}, 0);
    RunFor(0.5);
    pages.swipeEnabled = false;
    Drag(kMiddle, {-900, 0});
    RunFor(0.5);
    EXPECT_EQ(log, "!a.b.");
}

TEST_F(WidgetScrollingTest, ACarouselReportsJumpsAtOnceAndGlidesWhenTheyEnd) {
    Carousel& carousel = AddCarousel({.spacing = 50});
    int scrollingFrames = 0, enablings = 0;
    carousel.scrolling.Subscribe(Owner::Forever(), [&] { ++scrollingFrames; });
    carousel.enabled.Subscribe(Owner::Forever(), [&] { ++enablings; });
    carousel.ScrollTo(0, Carousel::Move::Instant);
    // An instant jump reports the selection without a stop or any scrolling frames, even for the
    // element already in the centre.
    EXPECT_EQ(log, "a");
    EXPECT_EQ(scrollingFrames, 0);
    // The index is cut to the last element, 3. It counts as selected at once, while the centre is
    // still at 0 until the glide has run.
    carousel.ScrollTo(9);
    EXPECT_EQ(carousel.SelectedIndex(), 3);
    EXPECT_EQ(carousel.CenteredIndex(), 0);
    RunFor(0.5);
    EXPECT_EQ(log, "ad.");
    EXPECT_GT(scrollingFrames, 5);
    carousel.SetEnabled(false);
    carousel.SetEnabled(true);
    EXPECT_EQ(enablings, 1);
    // Elements are 200 + 50 = 250 apart, so the second one is 500 to the left of the fourth.
    // Disabling and enabling again must not lose that place.
    EXPECT_EQ(carousel.Elements()[1]->Node().LocalPosition(), Vector3(-500, 0, 0));

    carousel.Elements()[0]->Node().Destroy();
    // The selection follows the element and not its index, which has just moved down by one.
    // Hiding that element hands the selection to its neighbour.
    EXPECT_EQ(carousel.Selected()->Name(), "d");
    carousel.Selected()->SetActive(false);
    EXPECT_EQ(carousel.Selected()->Name(), "c");
    carousel.StepBack();
    // Removes the elements in the middle of a glide, so the frames that follow run on an empty
    // carousel.
    carousel.Node().DestroyChildren();
    RunFor(0.5);
    EXPECT_EQ(carousel.Selected(), nullptr);
}

TEST_F(WidgetScrollingTest, ALoopSpinsByStepsFromItsOwnStopEventAndThenLetsGoOfItsElements) {
    Carousel& carousel = AddCarousel({.axis = kVertical, .loop = true, .snapTime = 0.1f});
    int stepsLeft = 5;
    // Starts the next step from inside the stop event. The first step and four more from here make
    // five stops, and the last one disables the carousel.
    carousel.stopped.Subscribe(Owner::Forever(),
                               [&] { --stepsLeft > 0 ? carousel.StepBack() : carousel.SetEnabled(false); });
    carousel.StepBack();
    RunFor(1);
    EXPECT_EQ(log, "d.c.b.a.d.");
    GameObject& below = carousel.Elements()[0]->Node();
    // With "d" in the centre the loop puts "a" directly after it, 200 below, and not 600 above.
    EXPECT_EQ(below.LocalPosition(), Vector3(0, -200, 0));
    below.SetLocalPosition({0, 7, 0});
    RunFrames();
    // A disabled carousel no longer writes positions, so the value set by hand stays.
    EXPECT_EQ(below.LocalPosition().y, 7);
}

// Records which index a row was last asked to show, with -1 for a hidden row.
struct NumberRow : Component, RecyclingItem {
    void Reload(RecyclingList&, int index) override { shown = index; }
    void Hide() override { shown = -1; }

    int shown = -1;
};

TEST_F(WidgetScrollingTest, AListReusesAFewRowsForAnyCount) {
    auto& list =
        AddBox({500, 450}).Add<RecyclingList>(RecyclingOptions{.itemSize = 90, .spacing = 10}, [](GameObject& row) {
            row.Add<NumberRow>();
        });
    // Lists the rows in the order they are found under the list, so it also checks that recycled
    // rows are put back in sequence.
    const auto rowsShown = [&] {
        std::vector<int> shown;
        for (const NumberRow* row : list.Node().FindAllInChildren<NumberRow>()) shown.push_back(row->shown);
        return fmt::format("{}", fmt::join(shown, " "));
    };
    list.SetCount(10'000);
    // Rows start every 100 units, so five of them touch a view of 450.
    EXPECT_EQ(rowsShown(), "0 1 2 3 4");
    list.View().SetNormalizedPosition(0);
    EXPECT_EQ(rowsShown(), "9995 9996 9997 9998 9999");
    // The content is 999,990 units long here, so this also checks that positions stay exact so far
    // from the start.
    EXPECT_NEAR(list.ItemAt(9999)->Get<Widget>().ScreenRect().min.y, list.GetWidget().ScreenRect().min.y, 0.5);
    list.View().SetOffset(list.View().Offset() - 200);
    // The view now covers 999,340 to 999,790. Row 9993 ends at 999,390 and row 9998 would start at
    // 999,800, which leaves five again.
    EXPECT_EQ(rowsShown(), "9993 9994 9995 9996 9997");
    list.SetCount(2);
    EXPECT_EQ(rowsShown(), "0 1");
    // The three spare rows are kept for reuse instead of being destroyed, although the search
    // above no longer finds them.
    EXPECT_EQ(list.View().Content().Node().ChildCount(), 5);
}

}  // namespace
}  // namespace zarn
