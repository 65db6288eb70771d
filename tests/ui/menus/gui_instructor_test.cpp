#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/game_register.h"
#include "tests/app/game_fixture.h"
#include "tests/support/engine_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/gui_instructor_controller.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using ::testing::HasSubstr;
using ui::MainMenuScreenIndex;

class GuiInstructorTest : public GameFixture {
protected:
    GuiInstructorTest() { StartAtMenus(); }

    ConsoleWatch console;
};

// A switch to a linked profile opens the item pages and announces the end of the tour; a listener that throws ends
// that announcement, is logged, and does not reach the sign-in that asked.
TEST_F(GuiInstructorTest, FinishingTellsTheListenersInOrderUntilOneThrows) {
    auto& instructor = GameRegister::Get<ui::GuiInstructorController>();
    EXPECT_TRUE(instructor.IsTutorialPassed());
    std::string told;
    instructor.SubscribeGuiTutorialComplete({Owner::Forever(), [&told] { told += "a"; }});
    instructor.SubscribeGuiTutorialComplete({Owner::Forever(), [&told] {
                                                 told += "b";
                                                 throw Error("out of order");
                                             }});
    instructor.SubscribeGuiTutorialComplete({Owner::Forever(), [&told] { told += "c"; }});

    EXPECT_NO_THROW(instructor.FinishTutorial());
    EXPECT_EQ(told, "ab");
    EXPECT_TRUE(ui::AppMenu::Main().IsTabActive(MainMenuScreenIndex::EQUIPMENTS));
    EXPECT_TRUE(ui::AppMenu::Main().IsTabActive(MainMenuScreenIndex::TALENTS));
    EXPECT_THAT(console.TakeErrors(), ::testing::Contains(HasSubstr("OnGuiTutorialComplete notify error")));
}

}  // namespace
}  // namespace zarn::test
