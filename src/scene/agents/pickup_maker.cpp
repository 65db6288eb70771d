/*
 * Drops coins, hearts and loot from the scene's pools and keeps them in one list per kind, so that
 * they can later be collected or consumed together. A new pickup is placed, given its value and
 * thrown before it joins its list. Collecting leaves the lists as they are, and only ConsumeAll
 * empties them, so entries may be gone or inactive and are skipped when a list is walked.
 */
#include "scene/agents/pickup_maker.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/render/particle_system.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

namespace {

/// Coins that trail sparks as they fly in; more would only cost frames.
constexpr int kMaxTrails = 31;
/// Every pickup drops from this height, whatever the height of the one who dropped it.
constexpr float kDropHeight = 1;

template <class List>
void ForEachActive(const List& list, const std::function<void(PickupBehaviour&)>& act) {
    for (const auto& pickup : list) {
        if (pickup && pickup->Node().IsActiveInHierarchy()) act(*pickup);
    }
}

}  // namespace

// Throws when the scene has no pool container or the pool yields no object. Only x and z of the
// given place count.
PickupBehaviour& PickupMaker::InitPickup(std::string_view poolName, Vector3 at, int value, Pickups& list) {
    ObjectPoolContainer* pools = SceneObjects::Current().objectPoolContainer.Get();
    GameObject* object = pools ? pools->GetObject(poolName) : nullptr;
    if (object == nullptr) throw std::runtime_error("There is no pickup " + std::string(poolName));
    object->SetParent(root_.Get());
    object->SetPosition({at.x, kDropHeight, at.z});
    auto& pickup = object->Get<PickupBehaviour>();
    pickup.value = value;
    pickup.Burst();
    list.push_back(Leased(pickup));
    return pickup;
}

// Splits the value over the coins without losing any. A total of 10 over 4 coins gives per 2 and
// rest 2, so 3, 3, 2, 2; a total of 3 gives per 0, so just three coins of 1.
void PickupMaker::CreateCoins(Vector3 at, int totalValue, int maxCoins) {
    if (totalValue <= 0) return;
    const int count = std::min(maxCoins, MaxCoins);
    const int per = count > 0 ? totalValue / count : 0;
    const int rest = totalValue - per * count;
    const int objects = per > 0 ? count : rest;
    for (int i = 0; i < objects; ++i) InitPickup("Coin", at, i < rest ? per + 1 : per, coins_);
    Audio::PlayAt("Coins", at);
}

void PickupMaker::CreateHealthGlobe(Vector3 at) {
    // A heart flies to the hero as soon as it lands.
    InitPickup("HealthGlobe", at, 1, globes_).Collect();
}

void PickupMaker::CreateLoot(Vector3 at, const protocol::ILootItem& item) {
    // The item's kind decides both the pool and how the pickup is filled, but the pickup does not
    // exist yet. The filling is therefore returned as a function with its own copy of the item,
    // and run after InitPickup.
    const auto [poolName, show] = std::visit(
        [](const auto& loot) -> std::pair<std::string_view, std::function<void(LootPickupBehaviour&)>> {
            using Loot = std::decay_t<decltype(loot)>;
            if constexpr (std::is_same_v<Loot, protocol::ScrollItem>) {
                return {"ScrollLoot", [loot](auto& p) { p.SetCurrencyResource(loot.currency, loot.count); }};
            } else if constexpr (std::is_same_v<Loot, protocol::EquipmentItem>) {
                return {"EquipLoot", [loot](auto& p) { p.SetCurrencyResource(loot.currency, 1); }};
            } else {
                return {"RuneLoot", [loot](auto& p) { p.SetBonusType(loot.bonus, 1); }};
            }
        },
        item);
    PickupBehaviour& pickup = InitPickup(poolName, at, 1, items_);
    if (auto* loot = dynamic_cast<LootPickupBehaviour*>(&pickup)) show(*loot);
    Audio::PlayAt("ItemDrop", at);
}

// Hearts are left out because CreateHealthGlobe has already collected them.
void PickupMaker::CollectAll() {
    CollectAllCoins();
    ForEachActive(items_, [](PickupBehaviour& item) { item.Collect(); });
}

void PickupMaker::CollectAllCoins() {
    // Shuffles a copy, so that the limited trails fall on random coins instead of the oldest ones,
    // and coins_ keeps its order.
    std::vector<Ref<PickupBehaviour>> shuffled = coins_;
    RandomSource& random = RandomSource::Shared();
    for (int i = static_cast<int>(shuffled.size()); i >= 2; --i) {
        std::swap(shuffled[static_cast<size_t>(i - 1)], shuffled[static_cast<size_t>(random.Range(0, i))]);
    }
    int trails = 0;
    ForEachActive(shuffled, [&](PickupBehaviour& coin) {
        if (trails < kMaxTrails) {
            if (auto* trail = coin.Node().FindInChildren<ParticleSystem>()) {
                trail->Play();
                ++trails;
            }
        }
        coin.Collect();
    });
    if (!coins_.empty()) Audio::Play("CoinsFinal");
}

void PickupMaker::ConsumeAll() {
    for (Pickups* list : {&coins_, &globes_, &items_}) {
        // The list is emptied before the walk, so a pickup created by a listener while another is
        // consumed joins the fresh list and does not disturb the loop.
        ForEachActive(std::exchange(*list, {}), [](PickupBehaviour& pickup) { pickup.Consume(); });
    }
}

// Credits the given run with coins and loot still in the level, collected or not, and leaves the
// pickups in place. Hearts are skipped, as they bring a run nothing.
void PickupMaker::AddNotYetConsumed(model::SceneData& run) const {
    const PickupResolver* resolver = GameContext::Current().pickupResolver.get();
    if (resolver == nullptr) return;
    // A pooled pickup that came back as a new one stands in its list twice.
    std::set<const PickupBehaviour*> counted;
    for (const Pickups* list : {&coins_, &items_}) {
        ForEachActive(*list, [&](PickupBehaviour& pickup) {
            if (counted.insert(&pickup).second) resolver->AddTo(run, pickup);
        });
    }
}

}  // namespace zarn::battle
