#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/shop/reward_chest_cell.h"

namespace zarn::test {
namespace {

class ChestSlotsTest : public GameFixture {
protected:
    ChestSlotsTest() {
        StartAtMenus();
        Server().Grant("run_chest", 2);
        Server().Grant("run_chest", 1);
        Run("restart\nuntil RunnerPage/Play 30\nwait 1\ntap Campaign\nuntil ChestSlot2/Locked\nwait 0.5");
    }

    model::UserProfile& Profile() { return GameRegister::Get<model::UserProfile>(); }

    static ui::RewardChestCell* Cell(std::string_view name) {
        for (ui::RewardChestCell* each : Scene::FindAllComponents<ui::RewardChestCell>()) {
            if (each->Node().Name() == name) return each;
        }
        return nullptr;
    }
};

// A check-in replaces the slots wholesale; a slot it empties must not go on showing, or collecting, its old chest.
TEST_F(ChestSlotsTest, ASlotThatACheckInEmptiesForgetsItsChest) {
    protocol::ChestSlots slots = Profile().chests;
    slots[0].reset();
    Profile().chests = slots;
    Run("until ChestSlot1/Empty 2\nexpect ChestSlot2/Locked\nlogged \"CollectChest\" 0");
    for (const auto& [name, chest] : {std::pair{"ChestSlot1", false}, std::pair{"ChestSlot2", true}}) {
        ui::RewardChestCell* cell = Cell(name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(cell->Chest().has_value(), chest) << name;
    }
}

// The chests granted before the fixture's start came with its first check-in, which only said what the player had:
// they sit in their slots and nothing flies. A chapter's chest comes with a later one, and flies into its slot, which
// stays empty until it lands.
TEST_F(ChestSlotsTest, AChestThatALaterCheckInBringsFliesIntoItsEmptySlot) {
    Run("expect ChestSlot1/Locked\nabsent GettingRewardChestEffect/Chest");
    // The run brings a level too, and the chest waits for its popup.
    Run("chapter won 2 40\nuntil LevelUpPopup/Ok 10\nabsent GettingRewardChestEffect/Chest\nexpect ChestSlot3/Empty");
    Run("wait 1\ntap LevelUpPopup/Ok\nuntil GettingRewardChestEffect/Chest/Icon 5\nexpect ChestSlot3/Empty");
    ASSERT_TRUE(Profile().chests[2]);
    Run("gone GettingRewardChestEffect/Chest/Icon 5\nexpect ChestSlot3/Locked\nexpect ChestSlot4/Empty");
    Run("wait 3\nabsent GettingRewardChestEffect/Chest\nsynced\nabsent GettingRewardChestEffect/Chest");
}

// A locked chest's time is written once, when its slot is bound; a new language must write it again in its own units.
TEST_F(ChestSlotsTest, ALockedChestsTimeTakesTheUnitsOfANewLanguage) {
    ui::RewardChestCell* cell = Cell("ChestSlot1");
    ASSERT_NE(cell, nullptr);
    const std::string english = cell->lockedTime->VisibleText();
    EXPECT_EQ(english, TimeUtils::LocalizedMinimalSymbolsTime(cell->GetTimeFromConfig()));
    Localization::SetCurrentLanguage("Russian");
    Run("wait 0.1");
    EXPECT_NE(cell->lockedTime->VisibleText(), english);
    EXPECT_EQ(cell->lockedTime->VisibleText(), TimeUtils::LocalizedMinimalSymbolsTime(cell->GetTimeFromConfig()));
}

}  // namespace
}  // namespace zarn::test
