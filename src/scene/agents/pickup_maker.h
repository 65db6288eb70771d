#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "protocol/profile/items.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

class PickupBehaviour;

/// Throws a stage's coins, hearts and loot into the level, and gathers them at its end.
class PickupMaker {
public:
    static constexpr int MaxCoins = 20;

    explicit PickupMaker(GameObject& root) : root_(root) {}

    /// Shares `totalValue` out among at most `maxCoins` coins.
    void CreateCoins(Vector3 at, int totalValue, int maxCoins);
    /// It flies to the hero as soon as it has landed.
    void CreateHealthGlobe(Vector3 at);
    void CreateLoot(Vector3 at, const protocol::ILootItem& item);

    /// Sends the coins and the loot flying to the hero.
    void CollectAll();
    /// Hands over at once whatever is left.
    void ConsumeAll();
    /// Adds to `run` what the coins and the loot still in the level will bring it.
    void AddNotYetConsumed(model::SceneData& run) const;

private:
    using Pickups = std::vector<Ref<PickupBehaviour>>;

    PickupBehaviour& InitPickup(std::string_view poolName, Vector3 at, int value, Pickups& list);
    void CollectAllCoins();

    Ref<GameObject> root_;
    Pickups coins_;
    Pickups globes_;
    Pickups items_;
};

}  // namespace zarn::battle
