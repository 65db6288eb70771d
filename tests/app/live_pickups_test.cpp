#include <algorithm>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using protocol::CurrencyType;

class LivePickupsTest : public LiveLevelFixture {
protected:
    /// The loot lying in the level that holds `resource`, or the bonus when that is null.
    static battle::LootPickupBehaviour& Lying(const config::CurrencyResource* resource) {
        for (auto* loot : Scene::FindAllComponents<battle::LootPickupBehaviour>()) {
            if (loot->resource == resource) return *loot;
        }
        throw std::runtime_error("no such loot lies in the level");
    }
};

// Dropped loot shows what it holds over itself, upright while it spins: its icon, and its name with the count and an
// item's rarity in that rarity's colour. Scrolls and bonuses have no rarity to show.
TEST_F(LivePickupsTest, LootShowsItsIconNameCountAndRarity) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const auto& potion = resources.GetCurrencyResource(CurrencyType::POTION_BLUE_EPIC);
    const auto& scroll = resources.GetCurrencyResource(CurrencyType::POTION_SCROLL);
    const Vector3 at = Player().Position() + Vector3(0, 0, 3);
    battle::PickupMaker& maker = Context().maker->Pickups();
    maker.CreateLoot(at, protocol::EquipmentItem(CurrencyType::POTION_BLUE_EPIC, 1));
    maker.CreateLoot(at, protocol::ScrollItem(CurrencyType::POTION_SCROLL, 3));
    maker.CreateLoot(at, protocol::BonusItem(protocol::BonusType::GOLD_CHEST_KEY, 1));
    const auto settled = [] {
        const auto lying = Scene::FindAllComponents<battle::LootPickupBehaviour>();
        return lying.size() == 3 && std::ranges::all_of(lying, [](auto* loot) { return loot->IsSettled(); });
    };
    ASSERT_TRUE(driver.RunUntil(settled, 15));
    driver.RunFor(1);

    struct Case {
        const config::CurrencyResource* resource;
        std::string icon, text;
        Color color;
    };
    const Case cases[] = {
        {&potion, potion.iconKey,
         Localization::Translate(potion.nameKey) + " (" + Localization::Translate("epic") + ")",
         config::RarityHelper::GetTextColor(protocol::ResourceRarity::EPIC)},
        {&scroll, scroll.iconKey, Localization::Translate(scroll.nameKey) + " x3",
         config::RarityHelper::GetTextColor(scroll.rarity)},
        {nullptr, "gold_chest_key", Localization::Translate("GOLD_CHEST_KEY"), kWhite},
    };
    for (const Case& expected : cases) {
        battle::LootPickupBehaviour& loot = Lying(expected.resource);
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(loot.itemSprite->sprite, expected.icon);
        EXPECT_FALSE(loot.itemSprite->sprite.empty());
        EXPECT_EQ(loot.itemText->Text(), expected.text);
        EXPECT_EQ(loot.itemText->color, expected.color);
        const GameObject& label = loot.itemSprite->Node();
        EXPECT_NEAR(glm::distance(label.Position(), loot.Node().Position() + loot.labelLift), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(label.Up(), kUp), 1, 1e-4f) << "the label turned with the pickup";
        EXPECT_GT(std::abs(glm::dot(loot.Node().Up(), kRight)), 1e-3f) << "the pickup lies still";
    }
}

}  // namespace
}  // namespace zarn::test
