/*
 * Checks that a typed name loses its tags and the blanks around what remains, and that a name of
 * nothing else comes out empty.
 */
#include <gtest/gtest.h>

#include "ui/menus/change_name_popup.h"

namespace zarn::test {
namespace {

TEST(ChangeNamePopup, SavesOnlyWhatIsLeftOfTheNameWithoutMarkup) {
    // Blanks inside tags go too: "<b> </b>" leaves one blank, which is then trimmed away.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  <b>Hero</b>  ", "Hero"},
        {"<b> </b>", ""},
        {"<b></b>", ""},
        {"   ", ""},
        {"Zed", "Zed"},
        {" <i> Ann </i> ", "Ann"},
        {"a<b>b</b>c", "abc"},
        {"Ли <u>Ван</u>", "Ли Ван"},
    };
    for (const auto& [typed, saved] : cases) EXPECT_EQ(ui::ChangeNamePopup::CleanName(typed), saved) << typed;
}

}  // namespace
}  // namespace zarn::test
