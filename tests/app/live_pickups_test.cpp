#include <algorithm>
#include <span>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/level_top_bar.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using protocol::CurrencyType;

class LivePickupsTest : public LiveLevelFixture {
protected:
    static constexpr int kDrops = 12;
    static constexpr int kCoinsPerDrop = 10;
    static constexpr double kFlight = 0.1;  ///< Seconds: under way, and none there yet.

    /// The loot lying in the level that holds `resource`, or the bonus when that is null.
    static battle::LootPickupBehaviour& Lying(const config::CurrencyResource* resource) {
        for (auto* loot : Scene::FindAllComponents<battle::LootPickupBehaviour>()) {
            if (loot->resource == resource) return *loot;
        }
        throw std::runtime_error("no such loot lies in the level");
    }

    /// Each piece of loot dropped at its point and, once it has settled, put exactly there, as a fight may leave it.
    std::vector<battle::LootPickupBehaviour*> Drop(std::span<const Vector3> points) {
        battle::PickupMaker& maker = Context().maker->Pickups();
        for (const Vector3& at : points)
            maker.CreateLoot(at, protocol::EquipmentItem(CurrencyType::POTION_BLUE_EPIC, 1));
        const auto lying = [] { return Scene::FindAllComponents<battle::LootPickupBehaviour>(); };
        const auto settled = [&] {
            const auto found = lying();
            return found.size() == points.size() &&
                   std::ranges::all_of(found, [](auto* loot) { return loot->IsSettled(); });
        };
        EXPECT_TRUE(driver.RunUntil(settled, 15));
        std::vector<battle::LootPickupBehaviour*> found = lying();
        for (size_t i = 0; i < found.size() && i < points.size(); ++i) {
            found[i]->Node().SetPosition({points[i].x, found[i]->Node().Position().y, points[i].z});
        }
        driver.RunFrame();
        return found;
    }

    /// Where a picture that faces the camera shows on its screen, in pixels.
    static Rect OnScreen(const FlatRenderer& picture) {
        const Camera& camera = *Camera::Main();
        const Vector3 at = picture.Node().Position();
        const Vector2 middle(camera.WorldToScreenPoint(at));
        const float perMetre = glm::length(Vector2(camera.WorldToScreenPoint(at + camera.Node().Right())) - middle);
        const Vector2 half = picture.Extent() * Vector2(picture.Node().WorldScale()) * perMetre / 2.f;
        return {middle - half, middle + half};
    }

    /// The icon and the name of a label do not touch, the name under the icon, and the label is whole on the screen.
    static void ExpectReadable(const battle::LootPickupBehaviour& loot) {
        const Rect icon = OnScreen(*loot.itemSprite), name = OnScreen(*loot.itemText);
        EXPECT_LT(name.max.y, icon.min.y) << "the icon covers the name";
        EXPECT_LT(std::abs(name.Center().x - icon.Center().x), 1) << "the name stands under its icon";
        const Rect screen{Vector2(0), Camera::Main()->PixelSize()};
        for (const Rect& part : {icon, name}) {
            EXPECT_EQ(part.Intersection(screen), part) << "cut by the screen's edge";
        }
    }

    static Rect Whole(const battle::LootPickupBehaviour& loot) {
        const Rect icon = OnScreen(*loot.itemSprite), name = OnScreen(*loot.itemText);
        return {glm::min(icon.min, name.min), glm::max(icon.max, name.max)};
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
        EXPECT_NEAR(glm::dot(label.Up(), kUp), 1, 1e-4f) << "the label turned with the pickup";
        EXPECT_GT(std::abs(glm::dot(loot.Node().Up(), kRight)), 1e-3f) << "the pickup lies still";
    }
}

// A label's name stands under its icon on the screen, whatever the tilt of the camera, and the icon stands over the
// pickup that it names.
TEST_F(LivePickupsTest, ALabelsIconNeverCoversItsNameAtAnyTiltOfTheCamera) {
    const Vector3 at = Player().Position() + Vector3(0, 0, 3);
    battle::LootPickupBehaviour& loot = *Drop(std::span(&at, 1)).at(0);
    GameObject& eye = Camera::Main()->Node();
    const Vector3 chapterTilt = eye.LocalEulerAngles();
    for (const float pitch : {chapterTilt.x, 30.f, 75.f}) {
        SCOPED_TRACE(pitch);
        eye.SetLocalEulerAngles({pitch, 0, 0});
        driver.RunFrame();
        const Rect icon = OnScreen(*loot.itemSprite), name = OnScreen(*loot.itemText);
        EXPECT_LT(name.max.y, icon.min.y) << "the icon covers the name";
        const Vector2 over(Camera::Main()->WorldToScreenPoint(loot.Node().Position() + loot.labelLift));
        EXPECT_LT(glm::distance(icon.Center(), over), 1) << "the icon left its pickup";
    }
    eye.SetLocalEulerAngles(chapterTilt);
    driver.RunFrame();
    ExpectReadable(loot);
}

// Loot dropped by a side wall, where the view has slid to show that side's border, reads whole inside the screen;
// and several drops side by side each read whole, none over another. Pictured in the language of the phone.
TEST_F(LivePickupsTest, LabelsByASideBorderAndSideBySideReadWhole) {
    const float z = Player().Position().z + 3;
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        WalkTo({side * (Room().Size().x / 2 - 1), 0, z - 3});
        const float wall = side * (Room().Size().x / 2 - 0.2f);
        const Vector3 points[] = {{wall, 0, z},
                                  {wall - side * 0.6f, 0, z + 0.3f},
                                  {wall - side * 1.5f, 0, z},
                                  {wall - side * 1.2f, 0, z - 0.4f}};
        const std::vector<battle::LootPickupBehaviour*> lying = Drop(points);
        ASSERT_EQ(lying.size(), std::size(points));
        driver.RunFor(0.5);
        Run(std::string("shot loot_labels_") + (side < 0 ? "left" : "right") + ".png");
        for (size_t i = 0; i < lying.size(); ++i) {
            ExpectReadable(*lying[i]);
            for (size_t j = i + 1; j < lying.size(); ++j) {
                EXPECT_TRUE(Whole(*lying[i]).Intersection(Whole(*lying[j])).IsEmpty()) << "labels " << i << ", " << j;
            }
        }
        Context().maker->Pickups().ConsumeAll();
        driver.RunFrame();
    }
}

// Four drops by the far wall, and four in each far corner, each read whole on the screen and clear of the level's
// top bar, none over another: where there is no room above them, the labels hang down from under the bar.
TEST_F(LivePickupsTest, FourLabelsByTheFarWallOrAFarCornerReadWholeUnderTheTopBar) {
    const Bounds room = Room();
    const auto* bar = GameRegister::Find<battle::ILevelTopBar>();
    ASSERT_NE(bar, nullptr);
    const float farZ = room.max.z - 0.3f;
    struct Place {
        const char* name;
        float x;
    };
    for (const Place& place : {Place{"wall", room.Center().x}, Place{"left_corner", room.min.x + 0.3f},
                               Place{"right_corner", room.max.x - 0.3f}}) {
        SCOPED_TRACE(place.name);
        // From the near end, where the view shows the far wall at the top of the screen.
        WalkTo({std::clamp(place.x, room.min.x + 1, room.max.x - 1), 0, room.min.z + 1.5f});
        const float inward = place.x < room.Center().x ? 1.f : -1.f;
        const Vector3 points[] = {{place.x, 0, farZ},
                                  {place.x + inward * 0.5f, 0, farZ - 0.2f},
                                  {place.x + inward * 0.2f, 0, farZ - 0.5f},
                                  {place.x + inward * 0.9f, 0, farZ}};
        const std::vector<battle::LootPickupBehaviour*> lying = Drop(points);
        ASSERT_EQ(lying.size(), std::size(points));
        driver.RunFor(0.5);
        Run(fmt::format("shot loot_labels_far_{}.png", place.name));
        const float underBar = Camera::Main()->PixelSize().y - bar->CoveredHeight();
        for (size_t i = 0; i < lying.size(); ++i) {
            ExpectReadable(*lying[i]);
            EXPECT_LE(Whole(*lying[i]).max.y, underBar) << "label " << i << " reaches into the top bar";
            for (size_t j = i + 1; j < lying.size(); ++j) {
                EXPECT_TRUE(Whole(*lying[i]).Intersection(Whole(*lying[j])).IsEmpty()) << "labels " << i << ", " << j;
            }
        }
        Context().maker->Pickups().ConsumeAll();
        driver.RunFrame();
    }
}

// A stage's coins share one mesh, so the renderer draws them all in one instanced call, whether they lie or fly to
// the hero each on its own. Merging them into one mesh could not draw them in fewer calls, and would have to be
// merged again at every drop.
TEST_F(LivePickupsTest, AStagesCoinsAreDrawnInOneCallLyingAndFlying) {
    battle::PickupMaker& maker = Context().maker->Pickups();
    for (int drop = 0; drop < kDrops; ++drop) {
        const Vector3 offset(static_cast<float>(drop % 4) - 1.5f, 0, 3.f + static_cast<float>(drop / 4));
        maker.CreateCoins(Player().Position() + offset, kCoinsPerDrop * 2, kCoinsPerDrop);
    }
    const auto coins = [] {
        std::vector<battle::PickupBehaviour*> found;
        for (auto* pickup : Scene::FindAllComponents<battle::PickupBehaviour>()) {
            if (pickup->pickupType == battle::PickupType::Coin) found.push_back(pickup);
        }
        return found;
    };
    ASSERT_EQ(coins().size(), static_cast<size_t>(kDrops * kCoinsPerDrop));
    // What the coins cost is what drawing stops costing when their renderers are off.
    const auto coinCalls = [&] {
        const int shown = RenderSystem::Get().Measure().drawCalls;
        for (auto* coin : coins()) coin->Node().Get<MeshRenderer>().SetEnabled(false);
        const int hidden = RenderSystem::Get().Measure().drawCalls;
        for (auto* coin : coins()) coin->Node().Get<MeshRenderer>().SetEnabled(true);
        return shown - hidden;
    };
    EXPECT_EQ(coinCalls(), 1) << "thrown up";
    ASSERT_TRUE(
        driver.RunUntil([&] { return std::ranges::all_of(coins(), [](auto* c) { return c->IsSettled(); }); }, 10));
    EXPECT_EQ(coinCalls(), 1) << "lying";

    maker.CollectAll();
    std::vector<Vector3> lying;
    for (auto* coin : coins()) lying.push_back(coin->Node().Position());
    driver.RunFor(kFlight);
    const std::vector<battle::PickupBehaviour*> flying = coins();
    ASSERT_EQ(flying.size(), lying.size()) << "some reached the hero already";
    for (size_t i = 0; i < flying.size(); ++i) {
        const float before = glm::distance(lying[i], Player().Position());
        EXPECT_LT(glm::distance(flying[i]->Node().Position(), Player().Position()), before) << "coin " << i;
    }
    EXPECT_EQ(coinCalls(), 1) << "flying";
}

}  // namespace
}  // namespace zarn::test
