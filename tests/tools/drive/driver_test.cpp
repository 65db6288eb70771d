/*
 * Runs short scripts through a Driver against the widget gallery and checks what they did or how
 * they failed. The fixture shows the gallery before a test begins, so a script can name its
 * widgets at once. FailureOf turns a failed run into text, which tables compare by its start, with
 * their rows run in order on one driver and one gallery. Control flow is checked by adding a
 * command that appends its words to a string.
 */
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_data_folder.h"
#include "tools/drive/sums.h"
#include "tools/drive/widget_gallery.h"

namespace zarn::drive {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DriverTest : public test::EngineFixture {
protected:
    DriverTest() {
        ShowWidgetGallery();
        RunFrames();
    }

    // Returns the message of a ScriptError or "passed", so one table can hold both outcomes. Other
    // exceptions pass through and fail the test. Lines that ran before the failing one keep their
    // effect on the gallery.
    std::string FailureOf(std::string_view script) {
        try {
            driver.Run(script);
        } catch (const ScriptError& error) {
            return error.what();
        }
        return "passed";
    }

    Driver driver;
};

TEST_F(DriverTest, FailuresNameTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Play\n\ntap Nothing", "line 3: Nothing is not visible"},
        {"tap Jump", "line 1: Jump is not visible"},
        {"tap Check", "line 1: Check is not visible"},
        {"expect Buttons/Caption#3\nexpect Buttons/Caption#4", "line 2: Buttons/Caption#4 is not visible"},
        {"tap Cell#x", "line 1: Cell#x is not a target"},
        {"expect Play \"Pla\"", "line 1: Play shows \"Play\", not \"Pla\""},
        {"absent Play", "line 1: Play is visible"},
        {"gone Play 0.1", "line 1: Play is visible"},
        {"is Sound on", "line 1: Sound is enabled and off, not on"},
        {"type \"x\"", "line 1: no field has the focus"},
        {"wait soon", "line 1: soon is not a number"},
        {"key Any", "line 1: there is no key Any"},
        {"size 0 10", "line 1: a screen's sides"},
        {"size 100 100 60 40", "line 1: a notch and a home bar leave some"},
        {"tap Sound\njump", "line 2: there is no command \"jump\""},
        {"tap Sound\ndrag Play 1", "line 2: usage: drag"},
        {"tap \"Play", "line 1: a quote is not closed"},
        {"# it's \"open\nrepeat 2\nwait 1", "line 2: this repeat has no end"},
        {"end", "line 1: there is no repeat or when to end"},
        {"repeat 9999\nrepeat 9999\nwait 1\nend\nend", "line 5: the script is too long"},
        {"is Sound off", "passed"},  // A faulty script runs none of its lines.
        {"tap Language\nexpect Play\ntap Play", "line 3: Play is covered by DropdownList/Outside"},
        {"until Play 0.1", "line 1: Play is covered"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(FailureOf(script), StartsWith(failure)) << script;
}

TEST_F(DriverTest, AnErrorInTheGameFailsTheRunUnlessAllowed) {
    Scene::Find("Play")->Get<Button>().SetListener({Owner::Forever(), [] { throw Error("out of coins"); }});
    EXPECT_THAT(FailureOf("allow \"gems\"\ntap Play\nwait 1"), StartsWith("line 2: the game logged an error"));
    EXPECT_EQ(FailureOf("allow \"of coins\"\ntap Play"), "passed");
    EXPECT_EQ(console.TakeErrors().size(), 2u);
}

TEST_F(DriverTest, AddedCommandsRunInNestedRepeats) {
    std::string said;
    driver.AddCommand("say WORD ...", [&](Driver::Arguments words) {
        for (const Word& word : words) said += word.text;
    });
    // Inside quotes a backslash keeps the next quote as text and # starts no comment, so the
    // second word is a quote, a space and a hash. One outer round says a, that word and b twice,
    // while repeat 0 skips c.
    driver.Run("repeat 2\nsay a \"\\\" #\"\nrepeat 2\nsay b\nend\nrepeat 0\nsay c\nend\nend");
    EXPECT_EQ(said, "a\" #bba\" #bb");
}

TEST_F(DriverTest, ReadValuesAddUpAndCompare) {
    // Gems shows 340, so more is 340 + 10 - 2 = 348, and 348 - 7 = 341 differs from Gems where 348
    // - 8 equals it.
    EXPECT_EQ(FailureOf("read Gems gems\nlet more gems + 10 - 2\nexpect Gems = gems\nexpect Gems < more\n"
                        "expect Gems >= 340\nexpect Gems != more - 7\nexpect Gems = more - 8\nholds more = gems + 8"),
              "passed");
    // A failed comparison reports the number it worked out and then the sum as written: g is 340,
    // so g + 1 becomes 341. Reading accepts text that is no number: "12 500" goes into c and fails
    // a line later, where a number is needed.
    const std::pair<const char*, const char*> cases[] = {
        {"expect Gems = 339", "line 1: Gems shows \"340\", not = 339 (= 339)"},
        {"read Gems g\nexpect Gems > g + 1", "line 2: Gems shows \"340\", not > 341 (> g + 1)"},
        {"expect Gems = unread", "line 1: nothing has been read into unread"},
        {"let n 3\nholds n > 2 + 1", "line 2: n is 3, not > 3"},
        {"expect Gems = 1 +", "line 1: a sum is"},
        {"expect Gems = 1 * 2", "line 1: * is neither + nor -"},
        {"expect Gems ~ 1", "line 1: ~ is none of"},
        {"read TopBar all", "line 1: TopBar shows 2 texts, not one"},
        {"read Coins c\nexpect Gems = c", "line 2: c holds \"12 500\", which is not one number"},
        {"when Gems\nwait 1", "line 1: this when has no end"},
        {"when Gems 1", "line 1: usage: when"},
        {"tap \"{nothing}\"", "line 1: nothing has been read into nothing"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(FailureOf(script), StartsWith(failure)) << script;
}

TEST_F(DriverTest, WhenRunsItsBlockForAVisibleTargetOrATrueComparison) {
    std::string said;
    driver.AddCommand("say WORD", [&](Driver::Arguments words) { said += words[0].text; });
    // Gems is visible and gives a. Nothing isn't, so its block is skipped together with the repeat
    // inside it. The first round has n = 2 and gives c and d, then raises n to 3, so the second
    // round says nothing before the final e.
    driver.Run(
        "let n 2\nwhen Gems\nsay a\nend\nwhen Nothing\nsay b\nrepeat 2\nsay b\nend\nend\n"
        "repeat 2\nwhen n = 2\nsay c\nwhen Nothing|Gems\nsay d\nend\nend\nlet n n + 1\nend\nsay e");
    EXPECT_EQ(said, "acde");
}

TEST_F(DriverTest, TargetsNameSpritesHoldersChoicesAndReadTexts) {
    // Angle brackets name a sprite, square brackets ask for something the target holds, and |
    // offers a choice. {gems} becomes the text read earlier, "340", so the read has to come before
    // it.
    EXPECT_EQ(FailureOf("expect TopBar/<crystal*>\nexpect Gems[<crystalIcon>]\nabsent Coins[<crystalIcon>]\n"
                        "expect Nothing|Gems \"340\"\nread Gems[<crystalIcon>] gems\nexpect TopBar/*[\"{gems}\"]\n"
                        "expect Gems \"{gems}\""),
              "passed");
    EXPECT_THAT(FailureOf("absent Nothing|Gems"), StartsWith("line 1: Nothing|Gems is visible"));
}

// Letters and a percent sign around the number are ignored, so "2.5%" is 2.5 and not 0.025. Two
// numbers give no result, just as none does, and a space splits digits: "12 500" counts as two.
TEST(NumberInTest, FindsTheOneNumberOfAText) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"x20", 20},
        {"Lv 5", 5},
        {"You have: 21", 21},
        {"-5 s", -5},
        {"2.5%", 2.5},
        {"E1L6", std::nullopt},
        {"1 / 1", std::nullopt},
        {"none", std::nullopt},
        {"12 500", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(NumberIn(text), number) << text;
}

TEST_F(DriverTest, DumpListsWhatIsVisibleWithoutOpeningAWindow) {
    std::string dump;
    driver.print = [&](std::string_view text) { dump += text; };
    driver.Run("dump");
    EXPECT_THAT(dump, HasSubstr(" Status \"Every widget\"\n"));
    EXPECT_THAT(dump, HasSubstr("Locked [button] [disabled]\n"));
    EXPECT_THAT(dump, Not(testing::AnyOf(HasSubstr("Rank"), HasSubstr("[overflows]"))));
    EXPECT_FALSE(Engine::Find<Window>());
}

TEST_F(DriverTest, ANotchAndAHomeBarKeepTheGalleryOutOfTheirWay) {
    // Looks Safe up on each call, so it reads the edges left by the latest size command. With y
    // growing upwards, the home bar lifts min.y to 20 and the notch lowers max.y to 960 - 40 =
    // 920.
    const auto safeEdges = [] {
        const Rect safe = Scene::Find("Safe")->Get<Widget>().ScreenRect();
        return std::pair(safe.min.y, safe.max.y);
    };
    driver.Run("size 540 960 40 20");
    EXPECT_EQ(safeEdges(), std::pair(20.f, 920.f));
    driver.Run("size 540 960");
    EXPECT_EQ(safeEdges(), std::pair(0.f, 960.f));
}

TEST_F(DriverTest, TheGalleryStartsAfresh) {
    // A failing line throws out of Run and fails the test, so no EXPECT is needed. Sound#2 would
    // be visible if the old gallery stayed beside the new one.
    driver.Run("tap Sound\nis Sound on\ngallery\nis Sound off\nabsent Sound#2\nexpect Status \"Every widget\"");
}

TEST_F(DriverTest, ShotSavesAPictureOfThePresentSize) {
    // Must outlive the reading of the picture, since its destructor deletes the folder.
    const test::TemporaryDataFolder folder;
    const std::filesystem::path file = Application::PersistentDataPath() / "shot.png";
    driver.Run("size 90 200\nshot \"" + file.string() + "\"");
    const std::string png = ReadFile(file).value();
    // A PNG begins with an 8-byte signature and the 4-byte length and type of its first chunk.
    // Width and height follow, four bytes each, highest byte first.
    constexpr size_t kSizeOffset = 16;
    EXPECT_EQ(png.substr(kSizeOffset, 8), std::string({0, 0, 0, 90, 0, 0, 0, static_cast<char>(200)}));
}

}  // namespace
}  // namespace zarn::drive
