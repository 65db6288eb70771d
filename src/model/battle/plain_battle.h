#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/battle/ai_creature.h"
#include "model/battle/creature_body.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/object_locator.h"

namespace zarn::battle {

class PlainBattle;

/// The body of a creature in a battle without a scene. It keeps the rules of taking hits, healing and dying that the
/// scene's behaviours keep, and records what they would show.
class PlainCreatureBody final : public Object, public CreatureBody {
public:
    /// Seconds of grace after a hit, in which the hero takes no other.
    static constexpr float kHeroGraceAfterHit = 0.5f;

    PlainCreatureBody(PlainBattle& battle, std::shared_ptr<Creature> creature);

    Creature& GetCreature() const override { return *creature_; }
    float GameTime() const override;
    std::optional<Vector3> MuzzlePoint() const override { return muzzle; }

    void Damage(const DamageInstance& instance) override;
    void Headstrike() override;
    void Heal(int amount) override;
    void Push(Vector3 offset) override;
    void Freeze() override;
    void BreakFreeze(DamageType type) override;
    void Stun() override;
    void RemoveStun() override;
    void EnableCollider(bool enabled) override { colliderEnabled = enabled; }
    void ToggleEffect(config::CreatureEffectType type, bool on) override { toggledEffects[type] = on; }
    void ShowEffectVfx(std::string_view name, bool shown) override;
    void ShowText(std::string_view text) override { texts.emplace_back(text); }

    /// One rendered frame: effects, then skills, then death at no hit points.
    void Update(float dTime);
    /// The monster fights as an AI that has closed in would: it starts its current skill whenever that can start.
    bool autoAttack = true;

    std::optional<Vector3> muzzle;
    bool colliderEnabled = true;
    bool moving = false;  ///< Set by the battle from the hero's velocity.
    std::set<std::string, std::less<>> shownVfx;
    std::map<config::CreatureEffectType, bool> toggledEffects;
    std::vector<std::string> texts;  ///< Words and numbers that would float over it, oldest first.

private:
    void UpdateHero(Hero& hero, float dTime);
    void UpdateMonster(AiCreature& monster, float dTime);
    void Die();

    PlainBattle& battle_;
    std::shared_ptr<Creature> creature_;
};

/// A level's battle without a scene: a hero and monsters that stand where they are placed, stepped like a level.
/// Tests and balance runs use it; the chapter scene has its own behaviours instead.
class PlainBattle final : public Object {
public:
    static constexpr float kStepTime = 0.066f;  ///< Seconds of one fixed game step.

    /// Registers its locator for the damage patterns, for as long as it lives.
    PlainBattle();

    Hero& AddHero(const model::HeroParams& params);
    AiCreature& AddMonster(const config::CreatureDef& def, double x, double z, const LevelParams& levelParams = {});
    /// Adds a creature that is made elsewhere, such as a pet.
    PlainCreatureBody& Bind(std::shared_ptr<Creature> creature);

    /// One rendered frame: every body in the order added, then the movement of every agent.
    void Frame(float dTime);
    /// One fixed game step: the queued actions and the frame counter.
    void Step() { game.Step(kStepTime); }
    /// Frames of `dTime` until `seconds` have passed, with a game step every `kStepTime`.
    void Run(float seconds, float dTime = 1.0f / 60);

    PlainCreatureBody* BodyOf(const Creature& creature) const;
    float GameTime() const { return gameTime_; }
    Hero* GetHero() const { return game.mainPlayer; }

    DraskelGame game;
    ObjectLocator locator{game};

private:
    friend class PlainCreatureBody;

    void OnMonsterDied(AiCreature& monster);

    std::vector<std::shared_ptr<PlainCreatureBody>> bodies_;
    float gameTime_ = 0;
    float sinceStep_ = 0;
};

}  // namespace zarn::battle
