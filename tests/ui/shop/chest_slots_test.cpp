#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/game_register.h"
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
};

// A check-in replaces the slots wholesale; a slot it empties must not go on showing, or collecting, its old chest.
TEST_F(ChestSlotsTest, ASlotThatACheckInEmptiesForgetsItsChest) {
    protocol::ChestSlots slots = Profile().chests;
    slots[0].reset();
    Profile().chests = slots;
    Run("until ChestSlot1/Empty 2\nexpect ChestSlot2/Locked\nlogged \"CollectChest\" 0");
    for (const auto& [name, chest] : {std::pair{"ChestSlot1", false}, std::pair{"ChestSlot2", true}}) {
        ui::RewardChestCell* cell = nullptr;
        for (ui::RewardChestCell* each : Scene::FindAllComponents<ui::RewardChestCell>()) {
            if (each->Node().Name() == name) cell = each;
        }
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(cell->Chest().has_value(), chest) << name;
    }
}

}  // namespace
}  // namespace zarn::test
