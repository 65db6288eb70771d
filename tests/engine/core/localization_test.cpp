/*
 * Checks term lookup, language switching, number style and right-to-left text. The current
 * language is state shared by the calls, so each number case sets it again before asking. A
 * missing term falls back to its key, and an unknown language leaves the current one in place.
 */
#include "engine/core/localization.h"

#include <gmock/gmock.h>

#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using LocalizationTest = test::EngineFixture;

TEST_F(LocalizationTest, ShippedTermsAreCompleteAndAgreeWithEachOther) {
    EXPECT_THAT(Localization::Problems(), testing::IsEmpty());
    for (const std::string& language : Localization::GetAllLanguages()) EXPECT_TRUE(Localization::HasTerm(language));
}

TEST_F(LocalizationTest, AMissingTermShowsItsKeyAndIsReportedOnce) {
    EXPECT_FALSE(Localization::HasTerm("NoSuchTerm"));
    // Asking whether a term exists reports nothing; Translate does, and only once for the same
    // key.
    EXPECT_THAT(console.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
    Localization::Translate("NoSuchTerm");
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

TEST_F(LocalizationTest, OnlyARealChangeOfLanguageIsAnnounced) {
    int changes = 0;
    Localization::LanguageChanged().Subscribe(Owner::Forever(), [&] { ++changes; });
    // Only the first switch to Russian counts: English is already set, the second Russian changes
    // nothing and Elvish is unknown.
    for (const char* language : {"English", "Russian", "Russian", "Elvish"}) Localization::SetCurrentLanguage(language);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::CurrentLanguageCode(), "ru");
}

TEST_F(LocalizationTest, NumbersForThePlayerTakeTheLanguagesDecimalSign) {
    struct Case {
        double value;
        const char* style;
        const char* english;
        const char* russian;
    };
    for (const Case& c : {Case{1.44, "0.#", "1.4", "1,4"}, Case{2, "0.#", "2", "2"},
                          Case{-0.125, "0.##", "-0.13", "-0,13"}, Case{12.5, "F2", "12.50", "12,50"}}) {
        Localization::SetCurrentLanguage("English");
        EXPECT_EQ(Localization::Number(c.value, c.style), c.english);
        Localization::SetCurrentLanguage("Russian");
        EXPECT_EQ(Localization::Number(c.value, c.style), c.russian);
    }
}

TEST(RightToLeft, ReversesLettersButNotDigitsOrLines) {
    // The first line is turned round as a whole, but 12 keeps its digit order and the second line
    // stays as it is.
    EXPECT_EQ(FixRightToLeft("\u05D0\u05D1 12\nab"), "12 \u05D1\u05D0\nab");
    EXPECT_EQ(FixRightToLeft("Привет 😀"), "Привет 😀");
}

}  // namespace
}  // namespace zarn
