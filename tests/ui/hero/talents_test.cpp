#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/hero/talents_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using protocol::TalentType;

/// The result window of a talent purchase, shown straight from the menus.
class TalentUpgradeWindowTest : public GameFixture {
protected:
    TalentUpgradeWindowTest() { StartAtMenus(); }

    static ui::TalentUpgradeWindow& Window() { return *ui::AppMenu::Main().talentUpgradeWindow; }
    static ui::TalentCell& Cell() { return *Window().talentCell; }
    static std::string LevelText() { return Cell().levelText->GetText(); }

    void ShowRaisedTo(int level) {
        GameRegister::Get<model::UserProfile>().SetTalent(TalentType::ATTACK, level);
        Window().Show(TalentType::ATTACK);
    }
};

TEST_F(TalentUpgradeWindowTest, TheLevelGoesFromTheOldToTheNewAndAFirstLevelUncoversItsPicture) {
    struct Case {
        int level;
        std::string before, after;
        float iconAlphaBefore;
        bool compared;
    };
    // A first level has nothing to compare with and comes out from behind its question mark; the last reads "Max".
    const Case cases[] = {{1, "", "1", 0, false}, {2, "1", "2", 1, true}, {10, "9", "Max", 1, true}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.level);
        ShowRaisedTo(one.level);
        EXPECT_EQ(LevelText(), one.before);
        EXPECT_FLOAT_EQ(Cell().icon->Alpha(), one.iconAlphaBefore);
        EXPECT_EQ(Cell().questionMark->IsActiveInHierarchy(), one.level == 1);
        EXPECT_EQ(Window().upgradedFeature->IsActive(), one.compared);
        Run("wait 2.5");
        EXPECT_EQ(LevelText(), one.after);
        EXPECT_FLOAT_EQ(Cell().icon->Alpha(), 1);
        EXPECT_FALSE(Cell().questionMark->Get<Text>().IsEnabled() && Cell().questionMark->IsActiveInHierarchy());
        Window().Hide();
        Run("wait 1");
        ASSERT_FALSE(Window().IsOpen());
    }
}

TEST_F(TalentUpgradeWindowTest, ClosesOnlyOnceTheTalentItsFeatureAndTheButtonHaveComeIn) {
    ShowRaisedTo(3);
    Run("wait 0.8");
    // The talent is still rising: the button is not there yet and a close is not taken.
    EXPECT_FALSE(Window().IsRevealed());
    EXPECT_LT(Window().closeText->LocalScale().x, 0.5f);
    Window().Hide();
    Run("wait 0.6");
    EXPECT_TRUE(Window().IsOpen());

    Run("wait 1.5");
    EXPECT_TRUE(Window().IsRevealed());
    EXPECT_FLOAT_EQ(Window().featureContainer->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Window().closeText->LocalScale().x, 1);
    Window().Hide();
    Run("wait 1");
    EXPECT_FALSE(Window().IsOpen());
    // Closing rebuilds the page, which now shows the raised level.
    Run("tap Talents\nwait 0.5\nexpect TalentsPage/TalentAttack/Level \"3\"");
}

}  // namespace
}  // namespace zarn::test
