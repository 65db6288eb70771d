#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "protocol/profile/items.h"

namespace zarn::inline engine {
class Rigidbody;
class SpriteRenderer;
class TextRenderer;
}  // namespace zarn::inline engine

namespace zarn::config {
struct CurrencyResource;
}

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

class Hero;

ZARN_ENUM(PickupType, Coin, Health, Loot);

/// How a pickup is thrown up where it drops.
struct PickupBurstParameters {
    float maxDeviation = 1.2f;
    float minThrowSpeed = 20;
    float maxThrowSpeed = 35;
    float burstSpeedModifier = 1.5f;
    float gravityModifier = 0.25f;
};

/// A coin, heart or piece of loot: thrown up, settles, and once collected flies to the hero.
class PickupBehaviour : public Component {
public:
    static constexpr Vector3 CollectAdjustment{0, 1, 0};
    static constexpr float SqrConsumeDistance = 1;
    static constexpr float InitialSpeed = 4;
    static constexpr float Acceleration = 60;  ///< Units a second, each second.
    static constexpr float MaxSpeed = 72;      ///< The most that one frame adds to the speed.

    explicit PickupBehaviour(PickupType type = PickupType::Coin) : pickupType(type) {}

    void Burst();
    /// It flies to the hero once it has landed, and is consumed a `lifetime` later at the latest.
    void Collect();
    void Consume();
    /// Back to the pool, as it came.
    void Reset();

    bool IsSettled() const { return settled_; }
    bool IsCollected() const { return collected_; }

    float rotationSpeed = 1;  ///< Degrees a frame while it lies.
    float lifetime = 1;       ///< Seconds.
    PickupType pickupType;
    PickupBurstParameters burstParameters;
    int value = 1;

private:
    void Update() override;
    void CheckSettle();
    void MoveToPlayer();

    bool settled_ = false;
    bool collected_ = false;
    float speed_ = InitialSpeed;
    float consumeTime_ = 0;
};

/// A pickup that adds an item, scrolls or a bonus to the run. It shows what it holds: the icon, and the name with its
/// count and, for an item, its rarity in the rarity's colour.
class LootPickupBehaviour final : public PickupBehaviour {
public:
    LootPickupBehaviour() : PickupBehaviour(PickupType::Loot) {}
    /// A scene freed whole never disables its components, so the list forgets this one here too.
    ~LootPickupBehaviour() override { std::erase(shown_, this); }

    void SetCurrencyResource(protocol::CurrencyType type, int amount);
    void SetBonusType(protocol::BonusType type, int amount);

    /// The loot in the level, lying or flying to the hero, whose labels the camera lays out.
    static std::span<LootPickupBehaviour* const> Shown() { return shown_; }

    Ref<SpriteRenderer> itemSprite;  ///< Optional.
    Ref<TextRenderer> itemText;      ///< Optional.
    /// Kept upright this far above the pickup while it spins: the object that holds the icon and the name. Where
    /// a camera lays out the labels, it stands the name under the icon on the screen and keeps the label readable.
    Ref<GameObject> label;
    Vector3 labelLift{0, 0.7f, 0};
    bool showRarity = true;
    const config::CurrencyResource* resource = nullptr;
    std::optional<protocol::BonusType> bonusType;
    int count = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    static inline std::vector<LootPickupBehaviour*> shown_;
};

/// Turns the pickups that reach the hero into the run's coins, experience, hit points and loot.
class PickupResolver final : public Object {
public:
    static constexpr int XpPerCoin = 2;

    void Consume(const PickupBehaviour& pickup);
    /// What a coin or a piece of loot brings to `run` when it reaches the hero; a heart brings it nothing.
    void AddTo(model::SceneData& run, const PickupBehaviour& pickup) const;
    /// Null, with a warning, while there is no hero.
    Hero* GetHero() const;

    /// After each pickup has been applied.
    Event<PickupType> OnPickedUp;

private:
    void AddCoins(model::SceneData& run, int value) const;
    void ConsumeHealth() const;
    static void AddLoot(model::SceneData& run, const LootPickupBehaviour* pickup);
};

}  // namespace zarn::battle
