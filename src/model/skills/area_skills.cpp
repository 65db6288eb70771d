/*
 * Lays damage zones and sets off blasts for a creature's skills. The base classes decide when
 * PerformAttack runs, and a skill that goes on between attacks keeps its own timer in Update.
 * Zones come by prefab name from the current ZoneMaker, which may give none, so each result is
 * tested before use; blasts go straight to DamagePatterns::Area. Start and PerformAttack set the
 * state of one use, and the later attacks, Update and Halt build on it, so an override calls its
 * base version first.
 */
#include "model/skills/area_skills.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random_source.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/laid_zone.h"
#include "model/battle/level_ground.h"
#include "model/battle/missile.h"
#include "model/battle/missile_launcher.h"

namespace zarn::battle {

namespace {

constexpr int kMaxFreeLines = 9;
constexpr double kProjectileHeight = 1;

// A zone with a delay gets the attack sound, any other the hit sound, so the zone has to exist
// before its sound can be chosen.
std::string ZoneSound(const SkillDef& def, const LaidZone& zone) {
    return def.GetSound(zone.IsDelayed() ? SoundKey::Attack : SoundKey::ZoneHit);
}

// Shows nothing when the creature has no body or the definition names no effect; callers deal
// their damage without regard to it.
void PlayEffectNear(const Creature& owner, const std::string& name, const DVector3& at, float scale) {
    if (CreatureBody* body = owner.behaviour.Get(); body && !name.empty()) body->PlayEffect(name, ToVector3(at), scale);
}

// With no target the owner's own position stands in, so callers always get a usable point.
DVector3 TargetOrOwner(const Creature& owner) {
    const Creature* target = owner.target.Get();
    return target ? target->pos : owner.pos;
}

}  // namespace

// The base is built before the members, so projectilesOnTrigger is read from the definition here
// and again for the field.
DamageZoneSkill::DamageZoneSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner, config::Cfg::GetInt(def.customParams, "projectilesOnTrigger", 0) > 0),
      prefabName_(config::Cfg::GetString(def.customParams, "prefabName")),
      count_(config::Cfg::GetInt(def.customParams, "count", 1)),
      oneOnTarget_(config::Cfg::GetBool(def.customParams, "oneOnTarget", false)),
      notOnTarget_(config::Cfg::GetBool(def.customParams, "notOnTarget", false)),
      fromBarrelPoint_(config::Cfg::GetBool(def.customParams, "fromBarrelPoint", false)),
      projectilesOnTrigger_(config::Cfg::GetInt(def.customParams, "projectilesOnTrigger", 0)) {}

void DamageZoneSkill::Start() {
    MissileWeaponSkill::Start();
    occupiedTiles_.clear();
    // Counts down over the whole use, not one attack: a count of 2 with 3 time stamps gives 6.
    zonesCount_ = count_ * static_cast<int>(attackTimeStamps_.size());
    zoneOnTargetIndex_ = 1;
    // The upper bound is left out of the draw, so with 6 zones this gives 1 to 5. The index is
    // compared with the falling counter: 5 means the second zone, 1 the last, and the first one
    // never lands on the target. With a single zone the index stays 1 and that zone does.
    if (oneOnTarget_ && zonesCount_ > 1) zoneOnTargetIndex_ = RandomSource::Shared().Range(1, zonesCount_);
}

DVector3 DamageZoneSkill::GetTargetPosition() const {
    // The aim is an offset from the owner and is added unscaled, so its length matters as well as
    // its direction.
    return aimDir_ ? owner_.pos + *aimDir_ : TargetOrOwner(owner_);
}

void DamageZoneSkill::PerformAttack() {
    // As a passive skill it waits while the main attack runs.
    if (const AiCreature* monster = owner_.AsMonster();
        monster && monster->currentSkill && monster->currentSkill != this && monster->currentSkill->IsActive())
        return;
    // A locked shot makes one zone at its stored offset, whatever count_ says, and leaves the
    // countdown and the tiles alone.
    if (lockedShotDir_) {
        CreateZone(owner_.pos + *lockedShotDir_);
        return;
    }
    // Read once, so that all zones of this attack are measured from the same point.
    const DVector3 targetPos = TargetOrOwner(owner_);
    for (int i = 0; i < count_; ++i) {
        // The zone picked for the target takes precedence over the barrel point, and a free tile
        // is the last choice.
        if (oneOnTarget_ && zonesCount_ == zoneOnTargetIndex_) {
            CreateZone(targetPos);
        } else if (fromBarrelPoint_) {
            CreateZone(owner_.GetBarrelPoint());
        } else if (const auto tile = DrawTile(targetPos)) {
            // The tile is remembered without its scatter, because DrawTile looks for exact
            // matches.
            occupiedTiles_.push_back(*tile);
            const Vector3 scatter = RandomSource::Shared().InsideUnitSphere();
            CreateZone(*tile + DVector3(scatter.x, scatter.y, scatter.z) * ScatterRadius);
        }
        // Falls even when no tile was found, so a skipped zone does not shift the turn of the one
        // meant for the target.
        --zonesCount_;
    }
    PlaySound(SoundKey::AttackStart);
}

std::optional<DVector3> DamageZoneSkill::DrawTile(const DVector3& targetPos) {
    // Drawn from those that fit, so that a crowded level skips a zone instead of searching for ever.
    std::vector<DVector3> fitting;
    for (const DVector3& tile : LevelGround::Current().FreeTiles()) {
        if (std::ranges::find(occupiedTiles_, tile) != occupiedTiles_.end()) continue;
        // Both sides are squared: 1.44 keeps zones at least 1.2 units from the target.
        if (notOnTarget_ && tile.SqrDistance(targetPos) < SqrMinDistance) continue;
        fitting.push_back(tile);
    }
    // Has to come before the draw, which needs at least one entry to index.
    if (fitting.empty()) return std::nullopt;
    return fitting[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(fitting.size())))];
}

void DamageZoneSkill::CreateZone(const DVector3& at) {
    const Ref<LaidZone> zone = ZoneMaker::Current().CreateZone(prefabName_, at);
    if (!zone) return;
    zone->SetSound(ZoneSound(def_, *zone));
    if (projectilesOnTrigger_ > 0)
        zone->SetTriggerCallback({this, [this](LaidZone& fired) { LaunchProjectiles(fired); }});
}

void DamageZoneSkill::LaunchProjectiles(LaidZone& zone) {
    DVector3 from = zone.Position();
    // Missiles start at a fixed height above the zone's ground position, each in its own random
    // direction.
    from.y = kProjectileHeight;
    for (int i = 0; i < projectilesOnTrigger_; ++i) {
        Missile& missile = CreateMissile(RandomGroundDirection(), false);
        MissileLauncher::Current().MoveTo(missile, from);
    }
}

// At most 9 of the 10 lines may be free, so a full row has at least one zone.
DamageZonesWallSkill::DamageZonesWallSkill(const SkillDef& def, Creature& owner)
    : TargetedWeaponSkill(def, owner),
      prefabName_(config::Cfg::GetString(def.customParams, "prefabName")),
      freeLines_(std::min(config::Cfg::GetInt(def.customParams, "freeLines", 3), kMaxFreeLines)),
      moveDelay_(config::Cfg::GetFloat(def.customParams, "moveDelay", 0.2f)) {}

void DamageZonesWallSkill::PerformAttack() {
    std::vector<int> lines(LinesCount);
    std::iota(lines.begin(), lines.end(), 0);
    // Shuffles the line numbers, then takes the free ones from the end, so no line is picked
    // twice. A negative setting counts as 0 and leaves no gaps.
    for (int i = LinesCount - 1; i > 0; --i)
        std::swap(lines[static_cast<size_t>(i)], lines[static_cast<size_t>(RandomSource::Shared().Range(0, i + 1))]);
    freeLinesIxs_.assign(lines.end() - std::max(freeLines_, 0), lines.end());
    started_ = true;
    lastLineIx_ = 0;
    timeToNextMove_ = moveDelay_;
    // The first row appears with the attack itself; Update lays the others, one per delay.
    SpawnRow();
}

// Goes through the level's tiles ten at a time: tiles 0 to 9 in the first call, 10 to 19 in the
// next. The gaps form straight lanes only if the tiles are listed row by row in tens. Past the
// last tile a call does nothing.
void DamageZonesWallSkill::SpawnRow() {
    const auto& tiles = LevelGround::Current().AllTiles();
    for (int i = 0; i < LinesCount && lastLineIx_ < tiles.size(); ++i, ++lastLineIx_) {
        // The tile index moves on for a gap too, which keeps line i in the same place in every
        // row.
        if (std::ranges::find(freeLinesIxs_, i) != freeLinesIxs_.end()) continue;
        if (const Ref<LaidZone> zone = ZoneMaker::Current().CreateZone(prefabName_, tiles[lastLineIx_])) {
            zone->SetSound(def_.GetSound(SoundKey::Attack));
            PlaySound(SoundKey::AttackStart);
        }
    }
}

void DamageZonesWallSkill::Update(float dTime) {
    TargetedWeaponSkill::Update(dTime);
    if (!started_) return;
    timeToNextMove_ -= dTime;
    if (timeToNextMove_ > 0) return;
    // Added rather than set, so that lateness carries over: with a delay of 0.2 a timer at -0.05
    // restarts at 0.15. One update lays at most one row.
    timeToNextMove_ += moveDelay_;
    SpawnRow();
}

void DamageZonesWallSkill::Halt() {
    TargetedWeaponSkill::Halt();
    // Stops further rows; the zones already laid are left to themselves.
    started_ = false;
}

BreathSkill::BreathSkill(const SkillDef& def, Creature& owner)
    : TargetedWeaponSkill(def, owner),
      followBarrelPoint_(config::Cfg::GetBool(def.customParams, "followBarrelPoint", false)) {}

void BreathSkill::PerformAttack() {
    DisposeAim();
    const DVector3 aim = followBarrelPoint_ ? owner_.GetBarrelPoint() : TargetPos();
    // The direction must be ready before CreateBreathZone, which turns the zone by it.
    attackDir_ = aim - owner_.pos;
    attackDir_.SafeNormalize();
    CreateBreathZone();
    PlaySound(SoundKey::Attack);
}

// Without a missile definition there is no zone, and the use goes on without fire.
void BreathSkill::CreateBreathZone() {
    if (!def_.missileDef) return;
    const DVector3 at = followBarrelPoint_ ? owner_.GetBarrelPoint() : owner_.pos;
    const Ref<LaidZone> zone = ZoneMaker::Current().CreateZone(def_.missileDef->prefab, at);
    if (!zone) return;
    zone->Place(at, attackDir_);
    zone_ = zone;
}

void BreathSkill::Update(float dTime) {
    TargetedWeaponSkill::Update(dTime);
    // Unless it follows the barrel, the zone stays where the attack put it. The reference is
    // tested each time because the zone may end before the use does.
    if (!followBarrelPoint_ || !zone_) return;
    const DVector3 barrel = owner_.GetBarrelPoint();
    attackDir_ = barrel - owner_.pos;
    // Flattened so that a barrel above the owner's origin does not tilt the fire.
    attackDir_.y = 0;
    attackDir_.SafeNormalize();
    zone_->Place(barrel, attackDir_);
}

void BreathSkill::Halt() {
    TargetedWeaponSkill::Halt();
    // The reference is emptied before the zone goes back, so a second Halt finds nothing to
    // return.
    if (LaidZone* zone = std::exchange(zone_, nullptr).Get()) zone->ReturnObject();
}

BurningStepSkill::BurningStepSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      prefabName_(config::Cfg::GetString(def.customParams, "prefabName")),
      spawnDelay_(config::Cfg::GetFloat(def.customParams, "spawnDelay", 0.5f)),
      timeToSpawn_(spawnDelay_) {}

void BurningStepSkill::Update(float dTime) {
    PeriodicSkill::Update(dTime);
    if (!owner_.active) return;
    timeToSpawn_ -= dTime;
    // The timer keeps running below 0 while the owner stands still, so the next step after a long
    // stop leaves a footprint at once.
    if (timeToSpawn_ > 0 || owner_.pos == lastSpawnPos_) return;
    // Set afresh, so that a long stop is not followed by a burst of footprints.
    timeToSpawn_ = spawnDelay_;
    lastSpawnPos_ = owner_.pos;
    if (const Ref<LaidZone> zone = ZoneMaker::Current().CreateZone(prefabName_, owner_.pos))
        zone->SetSound(def_.GetSound(SoundKey::Attack));
}

ExplodeSkill::ExplodeSkill(const SkillDef& def, Creature& owner)
    : WeaponSkill(def, owner),
      radius_(config::Cfg::GetFloat(def.customParams, "radius", 1)),
      effect_(config::Cfg::GetString(def.customParams, "effect")) {}

DVector3 ExplodeSkill::GetTargetPosition() const {
    return TargetOrOwner(owner_);
}

void ExplodeSkill::PerformAttack() {
    DamagePatterns::Area(nullptr, owner_.pos, def_.damage, radius_);
    // The blast radius is also the scale of the effect, so the two grow together.
    PlayEffectNear(owner_, effect_, owner_.pos, radius_);
}

ExplosionsChainSkill::ExplosionsChainSkill(const SkillDef& def, Creature& owner)
    : TargetedWeaponSkill(def, owner),
      startRadius_(config::Cfg::GetFloat(def.customParams, "startRadius", 2)),
      radiusIncreaseStep_(config::Cfg::GetFloat(def.customParams, "radiusIncreaseStep", 0.25f)),
      explosionsOffsetStep_(config::Cfg::GetFloat(def.customParams, "explosionsOffsetStep", 1)),
      damage_(config::Cfg::GetInt(def.customParams, "damage", 200)),
      explosionPrefabName_(config::Cfg::GetString(def.customParams, "explosionPrefabName", "DeathExplosion")) {}

void ExplosionsChainSkill::Start() {
    TargetedWeaponSkill::Start();
    explosionsCount_ = 0;
}

// The first blast of a use fixes the starting point and direction, and the later ones keep to that
// line even if the target moves. With the default steps the third blast is 2 units from the start
// with a radius of 2 + 0.25 * 2 = 2.5.
void ExplosionsChainSkill::PerformAttack() {
    if (explosionsCount_ == 0) {
        startPoint_ = owner_.GetBarrelPoint();
        dir_ = TargetPos() - owner_.pos;
        dir_.SafeNormalize();
    }
    DVector3 point =
        startPoint_ + dir_ * static_cast<double>(explosionsOffsetStep_ * static_cast<float>(explosionsCount_));
    point.y = 0;
    // The chain ends at the first point off the walkable surface, before any damage is dealt
    // there.
    if (!LevelGround::Current().IsOnWalkSurface(point)) return Halt();
    const float radius = startRadius_ + radiusIncreaseStep_ * static_cast<float>(explosionsCount_);
    DamagePatterns::Area(nullptr, point, damage_, radius);
    PlayEffectNear(owner_, explosionPrefabName_, point, radius);
    PlaySound(SoundKey::Attack);
    ++explosionsCount_;
}

void SuicideSkill::Halt() {
    // The base halts first, so whatever the loss of health sets off meets a skill that has already
    // been halted.
    WeaponSkill::Halt();
    owner_.hp.ChangeTo(0, true);
}

DVector3 SuicideSkill::GetTargetPosition() const {
    return TargetOrOwner(owner_);
}

}  // namespace zarn::battle
