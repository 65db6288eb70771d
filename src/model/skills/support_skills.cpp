/*
 * Skills that call in monsters, heal, grow stronger as others die, shoot back, tie monsters
 * together or switch a state of their owner. Each hooks into the Start, Update and Halt of the
 * periodic base, and whether its own step comes before or after the base's matters, because a base
 * Halt may begin the next use at once. Settings are read from the definition's custom parameters
 * during construction. Several skills poll the game's shared monster list and take hit points of 0
 * or less as death; those reacting to deaths remember ids, so that a corpse seen again in later
 * updates counts once.
 */
#include "model/skills/support_skills.h"

#include <algorithm>

#include "config/combat/config_repository.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/level_ground.h"
#include "model/battle/missile.h"
#include "model/battle/missile_launcher.h"
#include "model/battle/object_locator.h"
#include "model/skills/missile_weapon_skill.h"

namespace zarn::battle {

namespace {

// Distances from a centre: a single summon is first placed 0.9 to 1.4 away, a pack's minion 1.5 to
// 2.5 from its leader's tile.
constexpr float kSummonRingMin = 0.9f;
constexpr float kSummonRingMax = 1.4f;
constexpr float kSnapRadius = 3;
constexpr float kPackRingMin = 1.5f;
constexpr float kPackRingMax = 2.5f;

// A missing list reads as empty, which later means nothing to choose from. Repeated ids are kept
// and weigh the draw in AnyOf: 5, 5, 7 makes 5 twice as likely as 7.
std::vector<int> ReadIds(const config::CfgRecord& params, std::string_view key) {
    std::vector<int> ids;
    if (const auto list = config::Cfg::GetCollection(params, key)) {
        for (const config::CfgValue& value : *list) ids.push_back(config::Cfg::ParseInt(value));
    }
    return ids;
}

const std::vector<AiCreature*>& BattleMonsters() {
    return ObjectLocator::Current().Game().GetCreatures();
}

// Goes by hit points, not by the active flag. A monster counts once even if its kind is listed
// twice, and the owner counts too if it is in the game's list and of a listed kind.
int LivingOf(const std::vector<int>& ids) {
    return static_cast<int>(std::ranges::count_if(BattleMonsters(), [&](const AiCreature* c) {
        return c->hp.value > 0 && std::ranges::find(ids, c->def.id) != ids.end();
    }));
}

const config::CreatureDef* Definition(int id) {
    return GameRegister::Get<config::ConfigRepository>().GetCreatureDef(id);
}

/// One of the list's kinds, or null when none of them is known.
const config::CreatureDef* AnyOf(const std::vector<int>& ids) {
    if (ids.empty()) return nullptr;
    // The index is valid only because Range leaves out its upper bound for integers; the empty
    // list had to be turned away first.
    return Definition(ids[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(ids.size())))]);
}

// The centre's height is carried into the result, so callers set y to 0 themselves.
DVector3 AroundOnGround(const DVector3& centre, float minDistance, float maxDistance) {
    return centre +
           RandomGroundDirection() * static_cast<double>(RandomSource::Shared().Range(minDistance, maxDistance));
}

// Only x and z decide where the monster appears. The effect is played by the summoner's body at
// the new place, so an owner without a body still summons, but shows nothing.
void MakeMonster(const config::CreatureDef* def, const DVector3& place, const Creature& owner,
                 const std::string& effect) {
    if (!def) return;
    MonsterMaker::Current().CreateMonster(*def, place.x, place.z);
    if (CreatureBody* body = owner.behaviour.Get(); body && !effect.empty())
        body->PlayEffect(effect, ToVector3(place), 1);
}

void PlayEffectAtOwner(const Creature& owner, const std::string& effect) {
    if (CreatureBody* body = owner.behaviour.Get(); body && !effect.empty())
        body->PlayEffect(effect, ToVector3(owner.pos), 1);
}

}  // namespace

SummonSkill::SummonSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      creatureIds_(ReadIds(def.customParams, "creatureIds")),
      count_(config::Cfg::GetInt(def.customParams, "count", 1)),
      limit_(config::Cfg::GetInt(def.customParams, "limit", -1)),
      randomPlace_(config::Cfg::GetBool(def.customParams, "randomPlace", false)),
      effectOnSpawn_(config::Cfg::GetString(def.customParams, "effectOnSpawn")) {}

// With a count of 3, a limit of 5 and 4 alive this gives min(3, 1) = 1. Above the limit it turns
// negative, which CanStart and the loop in Spawn both treat as none.
int SummonSkill::SpawnCount() const {
    if (limit_ < 0) return count_;
    return std::min(count_, limit_ - LivingOf(creatureIds_));
}

void SummonSkill::Start() {
    PeriodicSkill::Start();
    PlaySound(SoundKey::AttackStart);
}

void SummonSkill::Halt() {
    // Must come before the base Halt, which can start a repeatable skill again at once; the
    // monsters of this use belong before the next one.
    Spawn();
    PeriodicSkill::Halt();
}

void SummonSkill::Spawn() {
    const AiCreature* monster = owner_.AsMonster();
    // An owner that is no longer active summons only if it is a monster and this is one of its
    // skills on death.
    if (!owner_.active && !(monster && monster->IsSkillOnDeath(*this))) return;
    const DVector3 centre = triggerAgent_ ? triggerAgent_->pos : owner_.pos;
    LevelGround& ground = LevelGround::Current();
    // The number is taken once, before the first monster is made. Asking again each round would
    // subtract the newcomers from the limit while i already counts them down.
    for (int i = SpawnCount(); i > 0; --i) {
        std::optional<DVector3> place;
        if (randomPlace_) {
            place = ground.RandomFreeTile();
        } else {
            place = AroundOnGround(centre, kSummonRingMin, kSummonRingMax);
            place->y = 0;
            // The drawn point may lie where nobody can walk, so it moves to walkable ground within
            // 3; if there is none, the drawn point is kept.
            if (const auto walkable = ground.NearestWalkable(*place, kSnapRadius)) place = walkable;
        }
        if (!place) return;  // Every tile is taken: there is nowhere to come.
        MakeMonster(AnyOf(creatureIds_), *place, owner_, effectOnSpawn_);
    }
}

SummonPackSkill::SummonPackSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      leaderId_(config::Cfg::GetInt(def.customParams, "leaderId", 1)),
      minionIds_(ReadIds(def.customParams, "minionIds")),
      minionCount_(config::Cfg::GetInt(def.customParams, "minionCount", 1)),
      limit_(config::Cfg::GetInt(def.customParams, "limit", 1)),
      effectOnSpawn_(config::Cfg::GetString(def.customParams, "effectOnSpawn")) {}

// The extra 1 is the leader. With 4 minions, a limit of 6 and 3 of the pack's kinds alive, min(5,
// 3) = 3 leaves a leader and two minions. With the defaults and none alive, min(2, 1) = 1 brings
// the leader alone.
int SummonPackSkill::SpawnCount() const {
    if (limit_ < 0) return minionCount_ + 1;
    std::vector<int> kinds = minionIds_;
    kinds.push_back(leaderId_);
    return std::min(minionCount_ + 1, limit_ - LivingOf(kinds));
}

void SummonPackSkill::Start() {
    PeriodicSkill::Start();
    PlaySound(SoundKey::AttackStart);
}

void SummonPackSkill::Halt() {
    Spawn();
    PeriodicSkill::Halt();
}

void SummonPackSkill::Spawn() {
    const int count = SpawnCount();
    if (!owner_.active || count <= 0) return;
    const auto tile = LevelGround::Current().RandomFreeTile();
    if (!tile) return;
    // The leader takes the first place of the count, so a tight limit costs minions first. A
    // leader still alive from an earlier use doesn't stop a new one.
    MakeMonster(Definition(leaderId_), *tile, owner_, effectOnSpawn_);
    for (int i = 1; i < count; ++i) {
        DVector3 place = AroundOnGround(*tile, kPackRingMin, kPackRingMax);
        place.y = 0;
        MakeMonster(AnyOf(minionIds_), place, owner_, effectOnSpawn_);
    }
}

SummonOnCorpseSkill::SummonOnCorpseSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      creatureId_(config::Cfg::GetInt(def.customParams, "creatureId", 1)),
      count_(config::Cfg::GetInt(def.customParams, "count", 1)),
      spawnTime_(config::Cfg::GetFloat(def.customParams, "spawnTime", 0.5f)),
      effectOnSpawn_(config::Cfg::GetString(def.customParams, "effectOnSpawn")) {}

void SummonOnCorpseSkill::Update(float dTime) {
    PeriodicSkill::Update(dTime);
    if (!owner_.active) return;
    // Walks a copy of the pointers, so the loop doesn't depend on the shared list staying
    // unchanged.
    for (const AiCreature* corpse : std::vector(BattleMonsters())) {
        // The insert has to stay last: run on a living monster, it would mark that one as counted
        // and its later death would be missed. Skipping the raised kind keeps raised monsters from
        // being raised again.
        if (corpse->hp.value > 0 || corpse->def.id == creatureId_ || !countedCreatures_.insert(corpse->id).second)
            continue;
        needToSpawn_.push_back(corpse->pos);
        // Starts at 1 because the corpse's own place is already queued; a count of 3 adds two
        // more, each at most 1 away on the ground.
        for (int i = 1; i < count_; ++i) {
            const Vector3 scatter = RandomSource::Shared().InsideUnitSphere();
            needToSpawn_.push_back(corpse->pos + DVector3(scatter.x, 0, scatter.z));
        }
        // Only the first corpse of a batch sets the timer. With 0.5 seconds, one that falls 0.3
        // seconds later joins the batch and is raised with it after about 0.2 more.
        if (timeToSpawn_ <= 0) {
            timeToSpawn_ = spawnTime_;
            if (CreatureBody* body = owner_.behaviour.Get()) body->HandleAttackAnimation(def_.animationTypeId);
            PlaySound(SoundKey::AttackStart);
        }
    }
    if (needToSpawn_.empty()) return;
    timeToSpawn_ -= dTime;
    if (timeToSpawn_ > 0) return;
    PlaySound(SoundKey::Attack);
    const config::CreatureDef* raised = Definition(creatureId_);
    // The queue is emptied before any monster is made, so the next batch starts from nothing.
    for (const DVector3& place : std::exchange(needToSpawn_, {})) {
        if (owner_.active) MakeMonster(raised, place, owner_, effectOnSpawn_);
    }
}

HealSkill::HealSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      healValue_(config::Cfg::GetInt(def.customParams, "healValue", 0)),
      effectName_(config::Cfg::GetString(def.customParams, "effectName")) {}

void HealSkill::Start() {
    PeriodicSkill::Start();
    // An instant skill has already halted by now, so the healing must not depend on the use still
    // being active.
    if (CreatureBody* body = owner_.behaviour.Get()) body->Heal(healValue_);
    PlayEffectAtOwner(owner_, effectName_);
    PlaySound(SoundKey::AttackStart);
}

AvengerSkill::AvengerSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      skillsIds_(ReadIds(def.customParams, "skillsIds")),
      skillsModifierStep_(config::Cfg::GetFloat(def.customParams, "skillsModifierStep", 0.5f)),
      skillsModifierMax_(config::Cfg::GetFloat(def.customParams, "skillsModifierMax", 2)),
      speedModifierStep_(config::Cfg::GetFloat(def.customParams, "speedModifierStep", 0)),
      speedModifierMax_(config::Cfg::GetFloat(def.customParams, "speedModifierMax", 2)),
      effectName_(config::Cfg::GetString(def.customParams, "effectName")) {}

void AvengerSkill::Update(float dTime) {
    PeriodicSkill::Update(dTime);
    for (const AiCreature* fallen : std::vector(BattleMonsters())) {
        if (fallen->hp.value > 0 || !countedCreatures_.insert(fallen->id).second) continue;
        // With the default step and maximum, deaths take this from 1 to 1.5, then 2, where it
        // stays. The skills below receive the total, not the step.
        currentSkillsModifier_ = std::min(currentSkillsModifier_ + skillsModifierStep_, skillsModifierMax_);
        if (const AiCreature* monster = owner_.AsMonster()) {
            for (const int id : skillsIds_) {
                for (CreatureSkill* skill : monster->GetSkillsById(id)) skill->SetParamModifier(currentSkillsModifier_);
            }
        }
        if (speedModifierStep_ != 0) {
            // Dividing the old factor out first keeps factors from piling up and preserves changes
            // made to the speed elsewhere. With a step of 0.5, a speed of 4 becomes 6, then 6 /
            // 1.5 * 2 = 8.
            owner_.speed /= currentSpeedModifier_;
            currentSpeedModifier_ = std::min(currentSpeedModifier_ + speedModifierStep_, speedModifierMax_);
            owner_.speed *= currentSpeedModifier_;
        }
        PlayEffectAtOwner(owner_, effectName_);
    }
}

RetaliationSkill::RetaliationSkill(const SkillDef& def, Creature& owner) : PeriodicSkill(def, owner) {
    // Construction goes on after the message; Shoot checks for the missile again and then does
    // nothing.
    if (!def.missileDef) Console::LogError("RetaliationSkill must receive a WeaponDef with missile configuration!");
}

void RetaliationSkill::Halt() {
    // Here the base goes first, so a skill that restarts at once is already in its next use when
    // the missile leaves.
    PeriodicSkill::Halt();
    Shoot();
}

void RetaliationSkill::Shoot() {
    const Creature* target = owner_.target.Get();
    const Hero* hero = ObjectLocator::Current().Game().mainPlayer;
    // The limit is a squared distance, 2.8 * 2.8, and is measured to the owner's target: at 2.5
    // away (6.25) nothing is fired, at 3 (9) it is.
    if (!target || !hero || !def_.missileDef || owner_.pos.SqrDistance(target->pos) < SqrMinShootDistance) return;
    // A trigger agent moves only the missile's starting point; its direction still runs from the
    // owner to the hero.
    Agent& spawner = triggerAgent_ ? *triggerAgent_ : owner_;
    MissileLauncher& launcher = MissileLauncher::Current();
    Missile& missile = launcher.CreateMissile(*def_.missileDef, owner_, spawner.pos, def_.damage, false, this);
    DVector3 direction = hero->pos - owner_.pos;
    direction.SafeNormalize();
    missile.direction = direction;
    launcher.Launch(missile);
    PlaySound(SoundKey::Attack);
}

// The base update is not called, so its timing doesn't run for this skill.
void DamageLinkSkill::Update(float /*dTime*/) {
    LinkNewcomers();
    DropDeadLinks();
}

void DamageLinkSkill::Halt() {
    PeriodicSkill::Halt();
    DropDeadLinks();
}

void DamageLinkSkill::LinkNewcomers() {
    DamageLinkVisual* visual = GameRegister::Find<DamageLinkVisual>();
    for (const AiCreature* other : std::vector(BattleMonsters())) {
        if (other == &owner_ || !other->active || !other->behaviour || IsLinkedTo(*other)) continue;
        const auto linkedBack = [&](const CreatureSkill* skill) {
            const auto* link = dynamic_cast<const DamageLinkSkill*>(skill);
            return link && link->IsLinkedTo(owner_);
        };
        // The other monster may carry the same skill and have made the tie first; asking it keeps
        // a pair to one link, whichever of the two updates first.
        if (std::ranges::any_of(other->GetSkillsById(def_.id), linkedBack)) continue;
        // An entry is made even if no link could be shown, so the pair isn't tried again. Monsters
        // skipped above for being inactive get no entry and are looked at again next update.
        linkByCreature_[other] = visual ? visual->Link(owner_, *other, def_.GetSound(SoundKey::Attack)) : nullptr;
    }
}

void DamageLinkSkill::DropDeadLinks() {
    DamageLinkVisual* visual = GameRegister::Find<DamageLinkVisual>();
    for (auto& [other, link] : linkByCreature_) {
        // An empty link was dropped or never shown. For the others the creature is read through a
        // bare pointer, so it has to exist until its link is dropped.
        if (!link || (owner_.hp.value > 0 && other->hp.value > 0)) continue;
        if (visual) visual->Drop(*link);
        link = nullptr;
    }
}

void PeriodicImmunitySkill::ToggleEffect(bool on) {
    PeriodicEffectSkill::ToggleEffect(on);
    if (CreatureBody* body = owner_.behaviour.Get()) body->ToggleEffect(config::CreatureEffectType::Immunity, on);
    // Set even without a body, since the body only shows the effect. It is a plain flag: switching
    // off clears it, whoever set it.
    owner_.immune = on;
}

void PeriodicShieldsSkill::ToggleEffect(bool on) {
    PeriodicEffectSkill::ToggleEffect(on);
    if (CreatureBody* body = owner_.behaviour.Get()) body->ToggleEffect(config::CreatureEffectType::Shields, on);
}

// The first interval is drawn from minTime_ and maxTime_, so both must stay declared before
// timeToToggle_; members are initialised in order of declaration.
PeriodicIncorporealSkill::PeriodicIncorporealSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner),
      minTime_(config::Cfg::GetFloat(def.customParams, "minTime", 1)),
      maxTime_(config::Cfg::GetFloat(def.customParams, "maxTime", 1)),
      timeToToggle_(NextToggleTime()) {}

float PeriodicIncorporealSkill::NextToggleTime() const {
    return RandomSource::Shared().Range(minTime_, maxTime_);
}

void PeriodicIncorporealSkill::Update(float dTime) {
    PeriodicSkill::Update(dTime);
    timeToToggle_ -= dTime;
    if (timeToToggle_ > 0) return;
    SetIncorporeal(!enabled_);
    // Time beyond the interval is dropped and one update flips at most once, however long it was.
    timeToToggle_ = NextToggleTime();
}

void PeriodicIncorporealSkill::Halt() {
    PeriodicSkill::Halt();
    // Only death forces the owner solid. A use that ends otherwise leaves the state and the timer
    // as they are.
    if (owner_.hp.value <= 0) SetIncorporeal(false);
}

void PeriodicIncorporealSkill::SetIncorporeal(bool on) {
    if (on && !enabled_) PlaySound(SoundKey::Attack);
    enabled_ = on;
    owner_.hidden = on;
    if (CreatureBody* body = owner_.behaviour.Get()) {
        body->SetObstacleAvoidance(!on);
        body->EnableHealthBar(!on);
        body->ToggleMaterial(on ? config::CreatureEffectType::Incorporeal : config::CreatureEffectType::None);
    }
}

}  // namespace zarn::battle
