/*
 * Checks text widgets from markup parsing to layout. The first test reads the parser's styled
 * characters directly. The others add a Text to a box from the fixture, change its text, width or
 * language, and read the result back from the same label, so later expectations in a test build on
 * the state that earlier steps left.
 */
#include "engine/widgets/text.h"

#include "engine/core/localization.h"
#include "tests/support/widget_fixture.h"

namespace zarn {
namespace {

using WidgetTextTest = test::WidgetFixture;

TEST_F(WidgetTextTest, MarkupNestsAndUnwinds) {
    const StyledText text = ParseMarkup("<color=#FF0000>a<size=9><b><color=#00FF0080>b</color>c</b></size>d</color>e");
    // The five entries are the letters a to e, as tags take up none. At index 2, c is back to the
    // outer red once the inner colour closes, but is still inside the size and bold tags.
    ASSERT_EQ(text.size(), 5u);
    const Color red{1, 0, 0};
    EXPECT_EQ(text[0].color, red);
    EXPECT_EQ(text[1].color, Color::Parse("#00FF0080"));
    EXPECT_TRUE(text[2].color == red && text[2].size == 9 && text[2].bold);
    EXPECT_TRUE(text[3].color == red && !text[3].size && !text[3].bold);
    EXPECT_FALSE(text[4].color);
}

TEST_F(WidgetTextTest, WhatIsNotMarkupShowsAsItStands) {
    auto& label = AddBox({500, 100}).Add<Text>();
    // Tags that are unknown, closed without being opened, or given a value that can't be used must
    // stay visible in full.
    for (const char* text :
         {"1 < 2 > 0", "<i>x</i>", "</b></color>", "<size=99999>x", "<size=nan>", "<color=red>", "<"}) {
        label.SetText(text);
        EXPECT_EQ(label.VisibleText(), text);
    }
    for (const std::string nickname : {"<size=900>Big", "</color><b>", "<lt>"}) {
        label.SetText("<color=#FF0000>" + EscapeMarkup(nickname) + "</color>");
        EXPECT_EQ(label.VisibleText(), nickname);
        label.SetLiteralText(nickname);
        EXPECT_EQ(label.VisibleText(), nickname);
    }
    // The byte 0xFF can't occur in UTF-8, so the replacement character is shown for it.
    label.SetText("a\xFF");
    EXPECT_EQ(label.VisibleText(), "a\uFFFD");
}

TEST_F(WidgetTextTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
    auto& label = AddBox({0, 0}).Add<Text>("Один два");
    // The width now fits exactly the eight characters of "Один два". Trailing spaces therefore
    // cause no break, a third word moves to line two, and eleven letters without a space have to
    // be split.
    label.GetWidget().SetWidth(label.PreferredWidth());
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"Один два", 1}, {"Один два   ", 1}, {"Один два три", 2}, {"a\n\nb", 3}, {"ОдиндваОдин", 2},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(), lines * 48.f) << text;
    }
    label.SetText("Один тридцать");
    // Character 5 is the first letter after the space. Its lower pen shows that the whole second
    // word moved down, though part of it would have fitted on the first line.
    EXPECT_LT(label.Layout().characters[5].pen.y, label.Layout().characters[0].pen.y);
    label.GetWidget().SetWidth(0);
    // With no width every letter gets a line of its own: 4 + 8 = 12, and the space adds none.
    EXPECT_EQ(label.LineCount(), 12);
}

TEST_F(WidgetTextTest, ShrinksToFitRatherThanBreakAWordButNotBelowItsLeast) {
    auto& label = AddBox({300, 200}).Add<Text>("Достижения", TextStyle{.size = 80, .minSize = 30});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());
    // Filling over 270 of the 300 units shows that the text was not shrunk much further than it
    // had to be.
    EXPECT_GT(label.Layout().size.x, 270);
    label.GetWidget().SetSize({100, 40});
    // Even the least size is too big for this box, so shrinking stops at 30 and the overflow is
    // reported instead.
    EXPECT_FLOAT_EQ(label.Layout().characters[0].em, 30);
    EXPECT_TRUE(label.Overflows());
}

TEST_F(WidgetTextTest, ATermFollowsTheLanguageUntilAnotherTextIsSet) {
    auto& label = AddBox({500, 100}).Add<Text>();
    label.SetTerm("DaysShort");
    const std::string english = label.GetText();
    Localization::SetCurrentLanguage("Russian");
    EXPECT_NE(label.GetText(), english);
    // Plain text has to drop the term, or the next language change would overwrite "42".
    label.SetText("42");
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(label.GetText(), "42");
}

}  // namespace
}  // namespace zarn
