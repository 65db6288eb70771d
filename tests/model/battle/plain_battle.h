#pragma once

#include <deque>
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
#include "model/battle/hero_body.h"
#include "model/battle/level_ground.h"
#include "model/battle/missile.h"
#include "model/battle/missile_launcher.h"
#include "model/battle/monster_body.h"
#include "model/battle/object_locator.h"
#include "model/battle/wave_spawner.h"

namespace zarn::battle {

class PlainBattle;

/// The body of a creature in a battle without a scene. It keeps the rules of taking hits, healing and dying that the
/// scene's behaviours keep, and records what they would show.
class PlainCreatureBody final : public Object, public CreatureBody, public HeroBody, public MonsterBody {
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
    void ToggleMaterial(config::CreatureEffectType type) override { material = type; }
    void ShowEffectVfx(std::string_view name, bool shown) override;
    void ShowMiss() override { texts.emplace_back("miss"); }
    void ShowNoAbilityTarget() override { texts.emplace_back("NoAbilityTarget"); }
    void PlayEffect(std::string_view name, Vector3 /*position*/, float /*scale*/) override {
        playedEffects.emplace_back(name);
    }
    void EnableHealthBar(bool enabled) override { healthBarShown = enabled; }
    void SetObstacleAvoidance(bool enabled) override { obstacleAvoidance = enabled; }
    void HandleAttackAnimation(int typeId) override { attackAnimations.push_back(typeId); }

    void EnableControls(bool enabled) override { controlsEnabled = enabled; }
    bool CanReach(const DVector3& /*point*/) const override { return true; }
    /// Open ground has no path to follow, so the leap lands on the target.
    DVector3 LeapLandingPoint(const Creature& target, float /*approachRange*/) const override { return target.pos; }
    void Jump(const DVector3& to, float height, float seconds, Callback<void()> landed) override;
    void ClearNavigationTarget() override { creature_->Stop(); }
    void ShowTargetMarker(const Creature* target) override { markedTarget = target; }
    void HandleSpecialAttackAnimation(int typeId) override { attackAnimations.push_back(typeId); }
    void AnimateCircleWave() override { ++circleWaves; }
    void ReInitHealthBar() override {}
    void UpdateAttackRadius() override {}
    void ShowShields() override { shieldsShown = true; }
    void ArmSphere(config::AbilityType sphere, const SphereArms& arms) override { spheres[sphere] = arms; }
    void ShowExplosion(const DVector3& /*at*/, float /*radius*/) override { ++explosions; }
    void ShowAttackType(const std::string& name) override { attackType = name; }

    void InstantMove(const DVector3& offset) override { creature_->pos.Add(offset.x, 0, offset.z); }
    void PlaceAt(double x, double z) override { creature_->Place(x, z); }
    DVector3 ProbeWalkable(const DVector3& /*from*/, const DVector3& to) const override { return to; }
    void Jump(const DVector3& to, float /*height*/, float seconds, const std::string& /*ease*/, float /*jumpDistance*/,
              Callback<void()> landed) override {
        Jump(to, 0, seconds, std::move(landed));
    }
    void HandleSkillStage(int stage) override { skillStages.push_back(stage); }
    void SetModelDepth(float depth) override { modelDepth = depth; }
    void EnableNavigation(bool enabled) override { navigationEnabled = enabled; }
    bool IsWeaponActive() const override;
    void SelectSkill(int index) override;
    void StartCurrentSkill() override;

    /// One rendered frame: effects, then skills, then death at no hit points.
    void Update(float dTime);
    /// The monster fights as an AI that has closed in would: it starts its current skill whenever that can start.
    bool autoAttack = true;
    /// Waiting behind its portal: it neither moves nor fights.
    bool dormant = false;

    std::optional<Vector3> muzzle;
    bool colliderEnabled = true;
    bool healthBarShown = true;
    bool obstacleAvoidance = true;
    std::vector<std::string> playedEffects;
    std::vector<int> attackAnimations;
    bool controlsEnabled = true;
    std::vector<int> skillStages;
    float modelDepth = 0;
    bool navigationEnabled = true;
    const Creature* markedTarget = nullptr;
    int circleWaves = 0;
    bool shieldsShown = false;
    std::map<config::AbilityType, SphereArms> spheres;
    int explosions = 0;
    std::string attackType;
    bool moving = false;  ///< Set by the battle from the hero's velocity.
    std::set<std::string, std::less<>> shownVfx;
    std::map<config::CreatureEffectType, bool> toggledEffects;
    config::CreatureEffectType material = config::CreatureEffectType::None;
    std::vector<std::string> texts;  ///< Words and numbers that would float over it, oldest first.

private:
    void UpdateHero(Hero& hero, float dTime);
    void UpdateMonster(AiCreature& monster, float dTime);
    void Die();

    struct PendingJump {
        DVector3 to;
        float secondsLeft = 0;
        Callback<void()> landed;
    };

    PlainBattle& battle_;
    std::shared_ptr<Creature> creature_;
    std::optional<PendingJump> jump_;
};

/// A level's battle without a scene: a hero that walks as its actions say, monsters that stand where they are placed
/// unless their skills or a push move them, and missiles that fly straight, or home in, over open ground. The model's
/// tests of rules (damage, effects, waves, skills' sums) fight here; what a player sees is tested in a live level.
class PlainBattle final : public Object,
                          public MissileLauncher,
                          public MonsterMaker,
                          public LevelGround,
                          public WaveScene {
public:
    static constexpr float kStepTime = 0.066f;  ///< Seconds of one fixed game step.
    /// How close a missile's centre comes to a creature's body before they touch.
    static constexpr float kMissileRadius = 0.2f;
    /// Seconds by which a missile outlives its lifetime.
    static constexpr float kLifetimeGrace = 0.1f;

    /// Registers its locator for the damage patterns, for as long as it lives.
    PlainBattle();

    Hero& AddHero(const model::HeroParams& params);
    AiCreature& AddMonster(const config::CreatureDef& def, double x, double z, const LevelParams& levelParams = {});
    /// Adds a creature that is made elsewhere, such as a pet.
    PlainCreatureBody& Bind(std::shared_ptr<Creature> creature);

    Missile& CreateMissile(const config::MissileDef& def, Agent& owner, const DVector3& position, int baseDamage,
                           bool ownerIsHero, CreatureSkill* ownerSkill) override;
    void Launch(Missile& missile) override;
    void MoveTo(Missile& missile, const DVector3& position) override { missile.pos = position; }
    /// Those still flying.
    std::vector<Missile*> Missiles() const;

    AiCreature& CreateMonster(const config::CreatureDef& def, double x, double z) override {
        return AddMonster(def, x, z);
    }
    const std::vector<DVector3>& FreeTiles() const override { return freeTiles; }
    std::optional<DVector3> TakeFreeTile() override;
    void ReleaseTile(const DVector3& tile) override { freeTiles.push_back(tile); }
    const std::vector<DVector3>& AllTiles() const override { return allTiles; }
    std::vector<DVector3> TilesInside(int /*borderOffset*/) const override { return allTiles; }
    /// All ground is open.
    bool IsOnWalkSurface(const DVector3& /*point*/) const override { return true; }
    /// All ground is open.
    std::optional<DVector3> NearestWalkable(const DVector3& place, float /*radius*/) const override { return place; }
    std::vector<DVector3> freeTiles;
    std::vector<DVector3> allTiles;

    static constexpr float kPortalSeconds = 2;
    AiCreature* CreateWaveMonster(const config::CreatureInfo& slot) override;
    void OpenPortal(const DVector3& at, Callback<void()> done) override;
    void Reveal(AiCreature& monster) override;
    void DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) override;
    /// What each monster will drop.
    std::map<const AiCreature*, LootItems> drops;

    /// One rendered frame: every body in the order added, then the hero's walk, then the missiles.
    void Frame(float dTime);
    /// One fixed game step: the queued actions, the frame counter and the waves.
    void Step() {
        game.Step(kStepTime);
        if (waveSpawner) waveSpawner->Update();
    }
    /// Won once every wave has come and no monster is left.
    bool IsWon() const { return (!waveSpawner || waveSpawner->AllWavesSpawned()) && game.ActiveCreaturesCount() == 0; }
    /// Frames of `dTime` until `seconds` have passed, with a game step every `kStepTime`.
    void Run(float seconds, float dTime = 1.0f / 60);

    PlainCreatureBody* BodyOf(const Creature& creature) const;
    float GameTime() const override { return gameTime_; }
    Hero* GetHero() const { return game.mainPlayer; }

    DraskelGame game;
    ObjectLocator locator{game};
    std::shared_ptr<WaveSpawner> waveSpawner;

private:
    friend class PlainCreatureBody;

    struct Flight {
        std::shared_ptr<Missile> missile;
        float startDelay = 0;
        bool launched = false;
        bool started = false;
        std::vector<const Creature*> hit;  // Each is touched once.
    };

    void OnMonsterDied(AiCreature& monster);
    void Fly(Flight& flight, float dTime);
    Creature* FindContact(const Flight& flight) const;
    void HitCreature(Flight& flight, Creature& victim);
    void EndMissile(Flight& flight);

    std::vector<std::shared_ptr<PlainCreatureBody>> bodies_;
    std::deque<Flight> flights_;  // Stays put while a hit fires more missiles.
    std::vector<std::pair<float, Callback<void()>>> portals_;
    float gameTime_ = 0;
    float sinceStep_ = 0;
};

}  // namespace zarn::battle
