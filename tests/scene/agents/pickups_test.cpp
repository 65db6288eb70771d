/*
 * Drops coins and hearts through a PickupMaker and checks what reaches the hero. The fixture
 * registers the two templates, makes a pool for each, and publishes pools, hero and resolver
 * through SceneObjects::Current() and GameContext::Current(), where the pickup code can find them.
 * A subscription on the resolver records the type of every pickup in `picked`. The tests then
 * either call ConsumeAll or let time run, and compare the run's totals, the hero's health and the
 * pool's active count.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "foundation/pools/object_pool.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The scene's coins and hearts, a level to drop them in, and a hero far away.
class PickupsTest : public test::BattleFixture {
protected:
    PickupsTest() {
        Templates::Register("Pickups/Coin", [](GameObject& coin) {
            coin.Add<Rigidbody>();
            coin.Add<PickupBehaviour>(PickupType::Coin);
        });
        // A heart without a body lies where it drops.
        Templates::Register("Pickups/HealthGlobe",
                            [](GameObject& globe) { globe.Add<PickupBehaviour>(PickupType::Health); });
        pools.CreatePool("Pickups/Coin", 4);
        pools.CreatePool("Pickups/HealthGlobe", 1);
        SceneObjects::Current().objectPoolContainer = Leased(pools);
        Hero& hero = AddHero();
        hero.heroParams.coinBonus = 1.5f;
        playerObject.SetPosition({50, 0, 50});
        GameContext& context = GameContext::Current();
        context.playerObject = Leased(playerObject);
        // Aliasing an empty shared_ptr gives a pointer to the hero that owns nothing, so letting
        // go of the context does not delete the hero.
        context.playerHero = std::shared_ptr<Hero>(std::shared_ptr<Hero>(), &hero);
        context.pickupResolver = std::make_shared<PickupResolver>();
        context.pickupResolver->OnPickedUp.Subscribe(Owner::Forever(),
                                                     [this](PickupType type) { picked.push_back(type); });
        RunFrames();
    }

    // Reads the values in child order, so the expected lists depend on order too; every child of
    // the level must carry a PickupBehaviour.
    std::vector<int> CoinValues() const {
        std::vector<int> values;
        for (GameObject* child : level.Children()) values.push_back(child->Get<PickupBehaviour>().value);
        return values;
    }

    ObjectPoolContainer& pools = GameObject::Create("Pools").Add<ObjectPoolContainer>();
    GameObject& level = GameObject::Create("Level");
    GameObject& playerObject = GameObject::Create("Hero");
    PickupMaker maker{level};
    std::vector<PickupType> picked;
};

TEST_F(PickupsTest, AMonstersCoinsAreSharedOutOverAtMostTheGivenNumberOfObjects) {
    struct Case {
        int total;
        std::vector<int> values;
    };
    // 25 over 10 objects is 2 each with 5 left over, so the first five coins hold 3. A total of 3
    // makes three coins of 1, not ten, and 0 makes none.
    for (const auto& [total, values] : {Case{25, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}}, Case{3, {1, 1, 1}}, Case{0, {}}}) {
        maker.CreateCoins({1, 0, 1}, total, 10);
        EXPECT_EQ(CoinValues(), values) << total;
        // Empties the level, or the next case would count these coins as its own.
        maker.ConsumeAll();
    }
}

TEST_F(PickupsTest, CoinsBringTheHerosBonusAndTwiceTheirValueInExperience) {
    Run().coins = 0;
    Run().experience = 0;
    maker.CreateCoins({1, 0, 1}, 4, 10);
    maker.ConsumeAll();
    // Four coins of 1 at a bonus of 1.5 make 6. Experience is 2 * 4 = 8, untouched by the bonus.
    EXPECT_FLOAT_EQ(Run().coins, 6);
    EXPECT_FLOAT_EQ(Run().experience, 8);
    EXPECT_THAT(picked, ElementsAre(PickupType::Coin, PickupType::Coin, PickupType::Coin, PickupType::Coin));
    EXPECT_TRUE(level.Children().empty());
}

TEST_F(PickupsTest, AHeartHealsTheHeroASecondAfterItLandsWhereverTheHeroIs) {
    Hero& hero = *battle.GetHero();
    hero.heroParams.combatHeal = 100;
    hero.hp.ChangeTo(hero.hp.maxValue / 2, false);
    // Read back after the change, so the halving's rounding does not matter to the final
    // comparison.
    const int wounded = hero.hp.value;
    maker.CreateHealthGlobe({0, 0, 0});
    RunFor(0.9);
    EXPECT_THAT(picked, IsEmpty());
    // 0.9 s was too early and 1.1 s is enough, which brackets the one-second wait.
    RunFor(0.2);
    EXPECT_THAT(picked, ElementsAre(PickupType::Health));
    EXPECT_EQ(hero.hp.value, wounded + hero.heroParams.GetCombatHeal());
    EXPECT_EQ(pools.GetPool("HealthGlobe")->ActiveCount(), 0u);
}

}  // namespace
}  // namespace zarn::battle
