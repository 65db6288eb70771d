/*
 * Runs the hero's charged skills, which rain meteors, plant a freezing seal, send poison ghosts or
 * raise storm clouds. A skill is built from its definition; Start then spends the charge and hands
 * the target to Execute, which sets counters and timers and may strike at once. Update has to be
 * called with the time passed, as it counts the timers down and releases the rest of the volley
 * step by step. Another start resets those counters, so a volley still running is cut short.
 */
#include "model/skills/active_skill.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "config/combat/config_repository.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/draskel_game.h"
#include "model/battle/level_ground.h"
#include "model/battle/missile.h"
#include "model/battle/missile_components.h"
#include "model/battle/missile_launcher.h"
#include "model/battle/object_locator.h"
#include "model/battle/sound_group_ex.h"
#include "model/battle/status_effects.h"
#include "model/skills/skill_factory.h"

namespace zarn::battle {

namespace {

constexpr int kSpawnBorder = 2;
constexpr float kDirectStrikeDelay = 0.7f;
constexpr double kSealHeight = 0.1;
constexpr double kCloudHeight = 2;
constexpr double kCloudScatter = 2;
constexpr double kGhostBehind = 2;
constexpr int kMaxCloudDraws = 32;
constexpr float kGhostStartDelay = 0.5f;
constexpr float kGhostLifetime = 5;

// The offset has a height as well, so a caller that needs a point on the ground has to clear y
// itself.
DVector3 InsideSphere(double radius) {
    const Vector3 p = RandomSource::Shared().InsideUnitSphere();
    return DVector3(p.x, p.y, p.z) * radius;
}

DamageInstance HeroHit(Hero& hero, Creature& target, DamageElement element, int value) {
    return {.damageType = DamageType::Melee, .element = element, .source = &hero, .target = &target, .value = value};
}

void PlayAt(const SoundGroup& group, SoundKey key, const DVector3& where) {
    Agent at(0);
    at.pos = where;
    SoundGroupEx::PlaySound(&group, key, at);
}

}  // namespace

ActiveSkill::ActiveSkill(const ActiveSkillDef& def, Hero& owner)
    : def(def),
      owner_(owner),
      damageModifier_(config::Cfg::GetFloat(def.customParams, "damageModifier", 1)),
      charge_(def.requiredCharge, 0, 0) {}

void ActiveSkill::Start() {
    if (!IsCharged()) return;
    // Looked for before the charge is spent, so a start without a target costs nothing.
    Creature* target = owner_.target.Get();
    if (!target) {
        if (CreatureBody* body = owner_.behaviour.Get()) body->ShowNoAbilityTarget();
        return;
    }
    // Emptied before Execute, so that the reset can't wipe out charge gained while it runs.
    SetCharge(0);
    Execute(*target);
}

int ActiveSkill::GetDamage() const {
    // Read from the hero at each call, so later growth counts. The fraction is dropped: 1.5 times
    // 101 is 151.5 and gives 151.
    return TruncateToInt(static_cast<double>(damageModifier_ * static_cast<float>(owner_.heroParams.GetTotalDamage())));
}

// Uses the table's row whether or not the hero has the ability. It truncates where the ability
// resolver rounds: 30 percent of 152 is 45.6, which gives 45 here and 46 there.
int ActiveSkill::AbilityShare(config::AbilityType ability) const {
    const config::AbilityResource* row = GameRegister::Get<config::ResourceManager>().GetAbility(ability);
    if (!row) throw std::invalid_argument("No ability " + EnumName(ability) + " to take the damage from");
    return TruncateToInt(
        static_cast<double>(row->value * 0.01f * static_cast<float>(owner_.heroParams.GetTotalDamage())));
}

ActiveSkillScene* ActiveSkill::Scene() {
    // Null without a scene. Meteors and shards are then not dropped at all, since the scene makes
    // their zones, but direct hits still land.
    return GameRegister::Find<ActiveSkillScene>();
}

std::optional<DVector3> ActiveSkill::RandomSpawnPoint() {
    const auto tiles = LevelGround::Current().TilesInside(kSpawnBorder);
    if (tiles.empty()) return std::nullopt;
    // The index is valid only because Range leaves out its upper end; the empty list has been
    // dealt with above.
    DVector3 point = tiles[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(tiles.size())))];
    return point + InsideSphere(0.5);
}

// The burn is worked out once, from the hero as it is when the skill is made, and every meteor
// shares it. Hero growth after that reaches the direct hit through GetDamage but not the burn.
MeteorsRainSkill::MeteorsRainSkill(const ActiveSkillDef& def, Hero& owner)
    : ActiveSkill(def, owner),
      radius_(Param("radius")),
      meteors_(TruncateToInt(static_cast<double>(Param("meteors")))),
      meteorsSpawnDelay_(Param("meteorsSpawnDelay")),
      meteorsSpawnOnEnemyChance_(Param("meteorsSpawnOnEnemyChance")),
      meteorsPrefabName_(Name("meteorsPrefabName")),
      burnEffect_(std::make_shared<BurnEffect>(AbilityShare(config::AbilityType::FireShots),
                                               owner.heroParams.elementalBonus, owner.heroParams.fireDamageModifier)) {}

void MeteorsRainSkill::Execute(Creature& target) {
    // This one is extra: with meteors at 5, up to six fall in all.
    SpawnMeteor(target.pos);
    // Without a radius the target is remembered and hit directly once the delay has run out.
    if (radius_ <= 0) {
        struckTarget_ = &target;
        strikeDelay_ = kDirectStrikeDelay;
    }
    meteorsToSpawn_ = meteors_;
    nextMeteorTime_ = meteorsSpawnDelay_;
}

void MeteorsRainSkill::Update(float dTime) {
    if (strikeDelay_ >= 0) {
        strikeDelay_ -= dTime;
        if (strikeDelay_ <= 0) {
            strikeDelay_ = -1;
            if (Creature* target = struckTarget_.Get()) StrikeDirectly(*target);
        }
    }
    if (meteorsToSpawn_ <= 0) return;
    nextMeteorTime_ -= dTime;
    if (nextMeteorTime_ > 0) return;
    // The timer restarts in full and at most one meteor falls per call, so with a delay of 0.2 a
    // frame of 0.5 drops one, not two.
    nextMeteorTime_ = meteorsSpawnDelay_;
    --meteorsToSpawn_;
    SpawnRandomMeteor();
}

void MeteorsRainSkill::SpawnRandomMeteor() {
    if (RandomSource::Shared().Value() <= meteorsSpawnOnEnemyChance_) {
        std::vector<const AiCreature*> visible;
        for (const AiCreature* monster : ObjectLocator::Current().Game().GetCreatures()) {
            if (monster->active && !monster->hidden) visible.push_back(monster);
        }
        if (!visible.empty()) {
            const AiCreature* aim =
                visible[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(visible.size())))];
            // Within half the radius of the monster, which keeps its present position inside the
            // zone; a radius of 0 gives exactly that position.
            const DVector3 point = aim->pos + InsideSphere(0.5 * static_cast<double>(radius_));
            if (!(point == DVector3::Zero)) return SpawnMeteor(point);
        }
    }
    // Also reached when no monster is visible. Without a tile to land on, this meteor is skipped
    // though already counted.
    if (const auto point = RandomSpawnPoint()) SpawnMeteor(*point);
}

void MeteorsRainSkill::SpawnMeteor(const DVector3& at) {
    if (ActiveSkillScene* scene = Scene())
        scene->DropHeroZone(meteorsPrefabName_, at, damageModifier_, DamageElement::Fire, radius_, burnEffect_);
}

void MeteorsRainSkill::StrikeDirectly(Creature& target) {
    if (!target.active || target.hidden) return;
    DamageController::CreatureDamage(HeroHit(owner_, target, DamageElement::Fire, GetDamage()), true);
    target.effects.AddClone(*burnEffect_);
}

// The shards are spread evenly over ShardsSeconds. With no shards the delay has no meaning, but it
// is never read then, since a shard must fall first.
FrozenSealSkill::FrozenSealSkill(const ActiveSkillDef& def, Hero& owner)
    : ActiveSkill(def, owner),
      radius_(Param("radius")),
      damageDelay_(Param("damageDelay")),
      sealPrefabName_(Name("sealPrefabName")),
      explosionPrefabName_(Name("explosionPrefabName")),
      shards_(TruncateToInt(static_cast<double>(Param("shards")))),
      shardDamageFactor_(Param("shardDamageFactor")),
      shardsRadius_(Param("shardsRadius")),
      shardsPrefabName_(Name("shardsPrefabName")),
      shardsSpawnDelay_(ShardsSeconds / static_cast<float>(shards_)),
      freezeEffect_(std::make_shared<FreezeEffect>(Param("freezeDuration"))) {}

void FrozenSealSkill::Execute(Creature& target) {
    timeToDamage_ = damageDelay_;
    target_ = &target;
    // The area strike stays where the target stood at the start, whereas a seal without a radius
    // hits the target wherever it has gone.
    damageCenter_ = target.pos;
    startShardsDrop_ = false;
    shardsToSpawn_ = shards_;
    // Zero lets the first shard fall without a wait, in the same Update when that is what deals
    // the damage.
    nextShardTime_ = 0;
    // A volley cut short by the next one leaves no seal behind.
    ReturnSeal();
    if (ActiveSkillScene* scene = Scene())
        sealObject_ = scene->ShowVisual(sealPrefabName_, {damageCenter_.x, kSealHeight, damageCenter_.z});
    PlayAt(def, SoundKey::AttackStart, target.pos);
    damagePending_ = timeToDamage_ > 0;
    if (!damagePending_) DealDamage();
}

void FrozenSealSkill::Update(float dTime) {
    if (damagePending_) {
        timeToDamage_ -= dTime;
        if (timeToDamage_ <= 0) {
            damagePending_ = false;
            DealDamage();
        }
    }
    if (!startShardsDrop_ || shardsToSpawn_ <= 0) return;
    nextShardTime_ -= dTime;
    if (nextShardTime_ > 0) return;
    --shardsToSpawn_;
    nextShardTime_ = shardsSpawnDelay_;
    SpawnShard();
    if (shardsToSpawn_ == 0) ReturnSeal();
}

void FrozenSealSkill::DealDamage() {
    ActiveSkillScene* scene = Scene();
    if (scene) scene->PlayVisual(explosionPrefabName_, damageCenter_);
    if (radius_ > 0) {
        for (Creature* hit :
             DamagePatterns::Area(&owner_, damageCenter_, GetDamage(), radius_, DamageElement::Frost, nullptr, false)) {
            // The damage has been dealt by now; those it took out get no freeze, and the others
            // each get a copy.
            if (hit->active) hit->effects.AddClone(*freezeEffect_);
        }
    } else if (Creature* target = target_.Get()) {
        DamageController::CreatureDamage(HeroHit(owner_, *target, DamageElement::Physical, GetDamage()), true);
        if (target->active) target->effects.AddClone(*freezeEffect_);
    }
    // The seal stays up until the last shard has fallen, so it goes at once only when there are
    // none.
    if (shardsToSpawn_ > 0) {
        startShardsDrop_ = true;
    } else {
        ReturnSeal();
    }
}

void FrozenSealSkill::ReturnSeal() {
    Object* seal = sealObject_.Get();
    // Cleared first, so a second call finds nothing to hide.
    sealObject_ = {};
    if (ActiveSkillScene* scene = Scene(); seal && scene) scene->HideVisual(*seal);
}

void FrozenSealSkill::SpawnShard() {
    if (ActiveSkillScene* scene = Scene())
        scene->DropHeroZone(shardsPrefabName_, damageCenter_ + InsideSphere(static_cast<double>(radius_)),
                            shardDamageFactor_, DamageElement::Frost, shardsRadius_, freezeEffect_);
}

PoisonGhostSkill::PoisonGhostSkill(const ActiveSkillDef& def, Hero& owner)
    : ActiveSkill(def, owner),
      ghosts_(TruncateToInt(static_cast<double>(Param("ghosts")))),
      radius_(Param("radius")),
      ghostsDelay_(Param("ghostsDelay")),
      pierce_(config::Cfg::GetBool(def.customParams, "pierce", false)) {
    missileDef_.prefab = Name("ghostPrefabName");
    missileDef_.ignoresWalls = true;
    missileDef_.ignoresBorders = true;
    missileDef_.speed = Param("ghostsSpeed");
    missileDef_.moveStartDelay = kGhostStartDelay;
    missileDef_.knockback = 0;
    missileDef_.maxLifetime = kGhostLifetime;
    const auto poison =
        std::make_shared<PoisonEffect>(AbilityShare(config::AbilityType::PoisonShots), owner.heroParams.elementalBonus,
                                       owner.heroParams.poisonDamageModifier);
    effectPlacer_ = std::make_shared<EffectPlacer>(owner, poison);
}

// The target only lets the skill start: ghosts fly the way the hero faces when each is spawned, so
// turning spreads them.
void PoisonGhostSkill::Execute(Creature& /*target*/) {
    ghostsToSpawn_ = ghosts_;
    nextSpawnTime_ = 0;
}

void PoisonGhostSkill::Update(float dTime) {
    if (ghostsToSpawn_ <= 0) return;
    nextSpawnTime_ -= dTime;
    if (nextSpawnTime_ > 0) return;
    --ghostsToSpawn_;
    nextSpawnTime_ = ghostsDelay_;
    SpawnGhost();
}

void PoisonGhostSkill::SpawnGhost() {
    const ActiveSkillScene* scene = Scene();
    DVector3 facing = scene ? scene->HeroFacing() : DVector3(0, 0, 1);
    facing.y = 0;
    // Flattened before it is normalized, so ghosts fly level and start 2 behind the barrel point.
    facing.SafeNormalize();
    MissileLauncher& launcher = MissileLauncher::Current();
    Missile& ghost = launcher.CreateMissile(missileDef_, owner_, owner_.GetBarrelPoint() - facing * kGhostBehind,
                                            GetDamage(), true, nullptr);
    ghost.element = DamageElement::Poison;
    ghost.components.Add(EffectPlacer::kName, effectPlacer_);
    if (pierce_) ghost.AddComponent<Pierce>();
    ghost.direction = facing;
    launcher.Launch(ghost);
    PlayAt(def, SoundKey::Attack, ghost.pos);
}

StormCloudSkill::StormCloudSkill(const ActiveSkillDef& def, Hero& owner)
    : ActiveSkill(def, owner),
      radius_(Param("radius")),
      shots_(TruncateToInt(static_cast<double>(Param("shots")))),
      targetsPerShot_(TruncateToInt(static_cast<double>(Param("targetsPerShot")))),
      additionalClouds_(TruncateToInt(static_cast<double>(Param("additionalClouds")))),
      cloudPrefabName_(Name("cloudPrefabName")),
      shotsDelay_(ShotsSeconds / static_cast<float>(shots_)) {}

void StormCloudSkill::Execute(Creature& target) {
    clouds_.clear();
    shotsLeft_ = shots_;
    nextShotTime_ = shotsDelay_;
    AddCloud(FirstCloudPoint(target));
    for (int i = 0; i < additionalClouds_; ++i) {
        if (const auto point = RandomSpawnPoint()) AddCloud(*point);
    }
}

DVector3 StormCloudSkill::FirstCloudPoint(const Creature& target) {
    // Drawn a bounded number of times, so that a target beside the edge can't keep the draw going for ever.
    const LevelGround& ground = LevelGround::Current();
    for (int draw = 0; draw < kMaxCloudDraws; ++draw) {
        DVector3 point = target.pos + InsideSphere(kCloudScatter);
        // Brought down to the ground before the walk test, since the random offset also moves it
        // up or down.
        point.y = 0;
        if (ground.IsOnWalkSurface(point)) return point;
    }
    // Then it comes down over the tile of the room nearest the target, so that the target still has its storm.
    const DVector3 below(target.pos.x, 0, target.pos.z);
    const std::vector<DVector3>& tiles = ground.AllTiles();
    if (tiles.empty()) return below;
    // Squared distances rank the tiles as the distances would.
    return *std::ranges::min_element(tiles, {}, [&](const DVector3& tile) { return tile.SqrDistance(below); });
}

void StormCloudSkill::AddCloud(const DVector3& at) {
    // Stored at its height for the beam and the sound; Shoot goes back to 0 to find who is below.
    const DVector3 cloud(at.x, kCloudHeight, at.z);
    if (ActiveSkillScene* scene = Scene()) scene->PlayVisual(cloudPrefabName_, cloud);
    clouds_.push_back(cloud);
}

void StormCloudSkill::Update(float dTime) {
    if (shotsLeft_ <= 0) return;
    nextShotTime_ -= dTime;
    if (nextShotTime_ > 0) return;
    nextShotTime_ = shotsDelay_;
    // Goes over a copy, so the loop holds even if a hit leads to a change of clouds_, as a new
    // Execute makes.
    for (const DVector3& cloud : std::vector(clouds_)) Shoot(cloud);
    if (--shotsLeft_ == 0) clouds_.clear();
}

void StormCloudSkill::Shoot(const DVector3& cloud) {
    auto below = ObjectLocator::Current().GetCreaturesInRadius({cloud.x, 0, cloud.z}, radius_, true);
    // Shuffled and then cut, so with five below and two targets any two may be picked. A hidden
    // one would still take a place, since it is passed over only after the cut.
    for (size_t i = below.size(); i > 1; --i)
        std::swap(below[i - 1], below[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(i)))]);
    // A negative count becomes 0; cast to size_t it would be huge and keep everyone.
    below.resize(std::min(below.size(), static_cast<size_t>(std::max(targetsPerShot_, 0))));
    ActiveSkillScene* scene = Scene();
    bool struck = false;
    for (Creature* creature : below) {
        if (!creature->active || creature->hidden) continue;
        if (scene) scene->ShowBeam(*creature, cloud);
        DamageController::CreatureDamage(HeroHit(owner_, *creature, DamageElement::Energy, GetDamage()), true);
        struck = true;
    }
    // One sound per cloud and round, and none when nobody was hit.
    if (struck) PlayAt(def, SoundKey::Attack, cloud);
}

std::shared_ptr<ActiveSkill> CreateActiveSkill(const ActiveSkillDef& def, Hero& hero) {
    using config::ActiveSkillClass;
    if (!def.skillType) throw std::invalid_argument(def.ToString() + " names no class");
    switch (*def.skillType) {
        case ActiveSkillClass::MeteorsRainSkill: return std::make_shared<MeteorsRainSkill>(def, hero);
        case ActiveSkillClass::FrozenSealSkill: return std::make_shared<FrozenSealSkill>(def, hero);
        case ActiveSkillClass::PoisonGhostSkill: return std::make_shared<PoisonGhostSkill>(def, hero);
        case ActiveSkillClass::StormCloudSkill: return std::make_shared<StormCloudSkill>(def, hero);
    }
    throw std::invalid_argument("Unknown active skill class");
}

std::shared_ptr<ActiveSkill> MakeActiveSkillInstance(int id, Hero& hero) {
    const ActiveSkillDef* def = GameRegister::Get<config::ConfigRepository>().GetActiveSkillDef(id);
    if (!def) return nullptr;
    try {
        return CreateActiveSkill(*def, hero);
    } catch (const std::exception& error) {
        // Covers whatever building throws as a standard exception, such as a missing class or
        // ability row. The caller gets null, as for an unknown id, which isn't logged.
        Console::LogError(fmt::format("Exception while active skill for def {}: {}", id, error.what()));
        DebugUtils::reportBug(error, true, false);
        return nullptr;
    }
}

}  // namespace zarn::battle
