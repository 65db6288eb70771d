#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "tests/support/foundation_fixture.h"
#include "ui/shop/chat_menu.h"

namespace zarn::test {
namespace {

using ui::MessageCell;
using ui::MessageOwnerType;

class SocialTextTest : public FoundationFixture {
protected:
    std::string Shown(const std::string& markup) {
        Text& text = Canvas::Create("Canvas").GetWidget().AddChild("Label").Add<Text>();
        text.SetText(markup);
        return text.VisibleText();
    }
};

// Other players choose their names and lines; whatever they type must show as typed, and never restyle the chat.
TEST_F(SocialTextTest, NamesAndLinesFromOthersShowTheirTagsLiterally) {
    for (const std::string typed : {"<b>Griff</b>", "<color=red>all</color>", "a < b > c", "<size=200>big"}) {
        EXPECT_EQ(Shown(MessageCell::MessageMarkup(typed, MessageOwnerType::OTHERS)), typed);
        EXPECT_EQ(Shown(MessageCell::NicknameMarkup(7, typed, "12:00", MessageOwnerType::OTHERS)),
                  "12:00 " + typed + "#7");
    }
    EXPECT_EQ(Shown(MessageCell::NicknameMarkup(0, "News", "09:30", MessageOwnerType::SYSTEM)), "09:30 News");
}

// What the player sends loses its tags and its surrounding blanks, is cut to a line's length, and a lone character
// is not worth sending.
TEST_F(SocialTextTest, AnOwnLineIsCleanedBeforeItIsSent) {
    const std::pair<std::string, std::string> cases[] = {
        {"  Hello <b>everyone</b>  ", "Hello everyone"},
        {"<i>x</i>", ""},
        {" ! ", ""},
        {"<b></b>", ""},
        {std::string(200, 'a'), std::string(ui::ChatMenu::MESSAGE_MAX_SIZE, 'a')},
        {"Привет, мир", "Привет, мир"},
    };
    for (const auto& [typed, sent] : cases) EXPECT_EQ(ui::ChatMenu::CleanLine(typed), sent) << typed;
    // Characters, not bytes: a Russian line of the longest length stays whole.
    std::string russian;
    for (size_t i = 0; i < ui::ChatMenu::MESSAGE_MAX_SIZE + 5; ++i) russian += "я";
    EXPECT_EQ(ui::ChatMenu::CleanLine(russian).size(), ui::ChatMenu::MESSAGE_MAX_SIZE * 2);
}

}  // namespace
}  // namespace zarn::test
