/*
 * Carries a pickup from its throw to its reward. Burst throws it up, Update waits until it rests,
 * and once Collect has been called it flies to the hero, where Consume hands it to the resolver
 * and Reset gives it back to the pool. Collect may come before or after landing, as two separate
 * flags track the two. The resolver turns the pickup into coins, experience, healing or loot, and
 * can also credit a run without consuming anything.
 */
#include "scene/agents/pickup_behaviour.h"

#include <algorithm>

#include "config/resources/icon_keys.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "foundation/game_register.h"
#include "foundation/localization_helper.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/creature_body.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {

namespace {

constexpr float kSqrRestingSpeed = 1e-5f;
constexpr Vector3 kGravity{0, -9.81f, 0};

}  // namespace

// Adds a random throw to the body's velocity; without a body the pickup stays where it is. With
// the default parameters the upward part is 20 to 35 times 1.5, so 30 to 52.5, and each sideways
// part is within 1.8.
void PickupBehaviour::Burst() {
    auto* body = Node().Find<Rigidbody>();
    if (body == nullptr) return;
    RandomSource& random = RandomSource::Shared();
    const PickupBurstParameters& p = burstParameters;
    const float dx = random.Range(-p.maxDeviation, p.maxDeviation);
    const float dz = random.Range(-p.maxDeviation, p.maxDeviation);
    const float up = random.Range(p.minThrowSpeed, p.maxThrowSpeed);
    body->kinematic = false;
    // Scaling by the mass gives light and heavy pickups the same acceleration, 9.81 * 0.25 or
    // about 2.45 downwards by default.
    body->constantForce = kGravity * p.gravityModifier * body->mass;
    body->velocity += Vector3(dx, up, dz) * p.burstSpeedModifier;
}

// For a pickup still in the air this deadline is provisional: CheckSettle sets it again on
// landing, so that the fall does not use up the lifetime.
void PickupBehaviour::Collect() {
    collected_ = true;
    consumeTime_ = Time::GameTime() + lifetime;
}

void PickupBehaviour::Update() {
    auto* body = Node().Find<Rigidbody>();
    // A free body is left to physics, so the spin starts only after CheckSettle has made it
    // kinematic.
    if (std::abs(rotationSpeed) >= 1e-5f && (body == nullptr || body->kinematic)) {
        Node().SetLocalRotation(Node().LocalRotation() * glm::angleAxis(glm::radians(rotationSpeed), Vector3(0, 0, 1)));
    }
    if (!settled_) {
        CheckSettle();
    } else if (collected_) {
        MoveToPlayer();
    }
}

// The limit is on the squared speed, so rest means slower than about 0.003 units a second. The
// body then turns kinematic, which leaves the position to MoveToPlayer.
void PickupBehaviour::CheckSettle() {
    auto* body = Node().Find<Rigidbody>();
    if (body != nullptr && glm::dot(body->velocity, body->velocity) >= kSqrRestingSpeed) return;
    if (body != nullptr) body->kinematic = true;
    settled_ = true;
    if (collected_) consumeTime_ = Time::GameTime() + lifetime;
}

void PickupBehaviour::MoveToPlayer() {
    const GameObject* player = GameContext::Current().playerObject.Get();
    // With no player the goal is the pickup's own position, so the distance is 0 and it is
    // consumed at once.
    const Vector3 goal = player ? player->Position() + CollectAdjustment : Node().Position();
    const Vector3 toGoal = goal - Node().Position();
    // Leaving within a distance of 1 also keeps the normalize below from meeting a zero vector.
    if (Time::GameTime() > consumeTime_ || glm::dot(toGoal, toGoal) < SqrConsumeDistance) return Consume();
    const float dt = Time::DeltaTime();
    Node().SetPosition(Node().Position() + glm::normalize(toGoal) * speed_ * dt);
    // Raised after the move, so the first step uses InitialSpeed. A frame of 0.02 seconds adds
    // 1.2, taking 4 to 5.2.
    speed_ += std::min(dt * Acceleration, MaxSpeed);
}

// The resolver has to read the pickup before Reset, which sets the value back to 1. Without a
// resolver the pickup goes away and brings nothing.
void PickupBehaviour::Consume() {
    if (PickupResolver* resolver = GameContext::Current().pickupResolver.get()) resolver->Consume(*this);
    Reset();
}

// An object that is not pooled is destroyed. For a pooled one the state is restored before Return,
// so that its next use starts falling, uncollected and at the initial speed.
void PickupBehaviour::Reset() {
    auto* pooled = Node().Find<PooledObject>();
    if (pooled == nullptr) return Node().Destroy();
    if (auto* renderer = Node().Find<MeshRenderer>()) renderer->SetEnabled(true);
    if (auto* body = Node().Find<Rigidbody>()) {
        body->kinematic = false;
        body->constantForce = Vector3(0);
        body->velocity = Vector3(0);
    }
    settled_ = collected_ = false;
    value = 1;
    speed_ = InitialSpeed;
    consumeTime_ = 0;
    pooled->Return();
}

void LootPickupBehaviour::SetCurrencyResource(protocol::CurrencyType type, int amount) {
    resource = &GameRegister::Get<config::ResourceManager>().GetCurrencyResource(type);
    // A pickup holds either a resource or a bonus, so each setter clears the other.
    bonusType.reset();
    count = amount;
    if (itemSprite) itemSprite->sprite = resource->iconKey;
    if (!itemText) return;
    std::string text = LocalizationHelper::Localize(resource->nameKey);
    if (count > 1) text += " x" + std::to_string(count);
    if (showRarity && !resource->IsScroll() && !resource->rarityKey.empty())
        text += " (" + LocalizationHelper::Localize(resource->RarityNameKey()) + ")";
    itemText->SetText(std::move(text));
    itemText->color = config::RarityHelper::GetTextColor(resource->rarity);
}

void LootPickupBehaviour::SetBonusType(protocol::BonusType type, int amount) {
    // AddLoot looks at the resource first, so one left from an earlier use of the pooled object
    // would hide the bonus.
    resource = nullptr;
    bonusType = type;
    count = amount;
    if (itemSprite) itemSprite->sprite = config::SupplyHelper::GetIconKey(type);
    if (!itemText) return;
    std::string text = LocalizationHelper::Localize(EnumName(type));
    if (count >= 2) text += " x" + std::to_string(count);
    itemText->SetText(std::move(text));
    itemText->color = kWhite;
}

void LootPickupBehaviour::OnEnabled() {
    shown_.push_back(this);
}

void LootPickupBehaviour::OnDisabled() {
    std::erase(shown_, this);
}

void LootPickupBehaviour::LateUpdate() {
    if (!label) return;
    // Position and rotation are set in the world, so the label neither spins nor tilts with the
    // pickup. The quaternion is w first, which makes it the identity.
    label->SetPosition(Node().Position() + labelLift);
    label->SetRotation(Quaternion(1, 0, 0, 0));
}

Hero* PickupResolver::GetHero() const {
    Hero* hero = GameContext::Current().playerHero.get();
    if (hero == nullptr) Console::LogWarning("Hero is null! (switching levels?)");
    return hero;
}

void PickupResolver::Consume(const PickupBehaviour& pickup) {
    if (pickup.pickupType == PickupType::Health) {
        ConsumeHealth();
        Audio::Play("PickupHeal");
    } else {
        AddTo(GameRegister::Get<model::UserProfile>().sceneData, pickup);
    }
    OnPickedUp.Emit(pickup.pickupType);
}

void PickupResolver::AddTo(model::SceneData& run, const PickupBehaviour& pickup) const {
    switch (pickup.pickupType) {
        case PickupType::Loot: AddLoot(run, dynamic_cast<const LootPickupBehaviour*>(&pickup)); break;
        case PickupType::Coin: AddCoins(run, pickup.value); break;
        case PickupType::Health: break;
    }
}

// The level's modifier applies to coins but not to experience. A value of 10 with a coin bonus of
// 1.5, a modifier of 2 and an experience bonus of 1 gives 30 coins and 20 experience. Without a
// hero both bonuses count as 1.
void PickupResolver::AddCoins(model::SceneData& run, int value) const {
    const Hero* hero = GetHero();
    const float coinBonus = hero ? hero->heroParams.coinBonus : 1;
    const float xpBonus = hero ? hero->heroParams.xpBonus : 1;
    const float coinModifier = GameContext::Current().levelParams.coinModifier;
    run.coins += coinBonus * coinModifier * static_cast<float>(value);
    run.experience += xpBonus * static_cast<float>(value) * static_cast<float>(XpPerCoin);
}

void PickupResolver::ConsumeHealth() const {
    Hero* hero = GetHero();
    if (hero == nullptr || !hero->behaviour) return;
    hero->behaviour->Heal(hero->heroParams.GetCombatHeal());
}

// Loot that was never filled in is ignored. Scrolls and bonuses go in as one entry with their
// count, while 3 pieces of equipment make three AddItem calls of 1.
void PickupResolver::AddLoot(model::SceneData& run, const LootPickupBehaviour* pickup) {
    if (pickup == nullptr || (pickup->resource == nullptr && !pickup->bonusType)) return;
    const int stage = run.stageProgress;
    if (pickup->resource == nullptr) return run.AddBonuses(stage, *pickup->bonusType, pickup->count);
    if (pickup->resource->IsScroll()) return run.AddScrolls(stage, pickup->resource->type, pickup->count);
    for (int i = 0; i < pickup->count; ++i) run.AddItem(stage, pickup->resource->type, 1);
}

}  // namespace zarn::battle
