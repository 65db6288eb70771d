/*
 * Runs a battle without a rendering engine: creature bodies, missiles, portals and drops are
 * simulated in plain code and kept where callers can read them. Each frame advances the clock,
 * updates the bodies, moves the hero, flies launched missiles and then fires the portals that are
 * due; a timed run also steps the game model at its own interval. A body ties one creature to its
 * effects and skills and turns hit points of zero into death on the next update. The battle
 * registers itself as the provider of missiles, monsters and ground, so skills reach it through
 * the global register. Missiles are created first and fly only after being launched.
 */
#include "tests/model/battle/plain_battle.h"

#include <cmath>

#include "config/combat/config_repository.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/skills/active_skill.h"
#include "model/skills/passive_hero_skill.h"
#include "model/skills/skill_factory.h"
#include "model/skills/weapon_feature.h"
#include "model/skills/weapon_skill.h"

namespace zarn::battle {

namespace {

// Once a run, a killing blow on a hero with more than the larger leaves it hit points between the two.
constexpr int kMinLastChanceHp = 10;
constexpr int kMaxLastChanceHp = 35;
/// What is left of a missile's damage after it has passed through a creature.
constexpr float kCreatureCollisionDamageFactor = 0.7f;

}  // namespace

PlainCreatureBody::PlainCreatureBody(PlainBattle& battle, std::shared_ptr<Creature> creature)
    : battle_(battle), creature_(std::move(creature)) {
    // The creature points back at this body from here on. Update compares that reference with
    // itself, so a body whose creature has been bound to another one, or has died, stops acting.
    creature_->lifetime = 0;
    creature_->effects.SetOwnerObject(*this);
    creature_->behaviour = Ref<CreatureBody>(this);
}

float PlainCreatureBody::GameTime() const {
    return battle_.GameTime();
}

// For a hero, a blow within the grace period after the last one is dropped whole, before it
// touches hit points, statistics or listeners. The grace is measured on the creature's own
// lifetime, which Update advances, so two blows in one frame count as one.
void PlainCreatureBody::Damage(const DamageInstance& instance) {
    Creature& creature = *creature_;
    auto* hero = dynamic_cast<Hero*>(&creature);
    int hpBefore = creature.hp.value;
    if (hero) {
        if (creature.lifetime < hero->lastHitTime + kHeroGraceAfterHit) return;
        hero->lastHitTime = creature.lifetime;
        hpBefore = hero->hp.value;
    }
    if (creature.immune || creature.hp.value == 0) return;
    if (!instance.missed) creature.hp.Change(-instance.value);
    if (instance.missed) {
        ShowMiss();
    } else {
        texts.push_back(std::to_string(instance.value) + (instance.isCrit ? "!" : ""));
        // Only a blow that landed can thaw, so a miss leaves the creature frozen.
        BreakFreeze(instance.damageType);
    }
    if (!hero) return;
    hero->stats.OnReceivedDamage(instance);
    // The rescue happens inside the blow, before Update can see zero hit points and call Die. A
    // hero hit for 100 at 36 survives once; at 35 the same blow kills. The test needs the hit
    // points from before the blow, since the current value no longer tells them.
    if (hero->hp.value <= 0 && hpBefore > kMaxLastChanceHp && !hero->lastChanceUsed) {
        hero->hp.ChangeTo(RandomSource::Shared().Range(kMinLastChanceHp, kMaxLastChanceHp), false);
        hero->lastChanceUsed = true;
    }
    if (hero->activeSkill) hero->activeSkill->IncreaseCharge();
    hero->actionsOnDamaged.Emit(*hero, instance);
}

// Bypasses Damage, so immunity, the hero's grace period and the last chance play no part. Death
// itself follows in the next Update.
void PlainCreatureBody::Headstrike() {
    creature_->hp.ChangeTo(0, true);
    texts.emplace_back("headshot");
}

void PlainCreatureBody::Heal(int amount) {
    Creature& creature = *creature_;
    if (auto* hero = dynamic_cast<Hero*>(&creature)) {
        const int before = hero->hp.value;
        hero->hp.Change(amount);
        // The statistics get what was really gained, not what was offered, and nothing is reported
        // when the value did not move.
        if (hero->hp.value != before) hero->stats.OnHeal(hero->hp.value - before);
        return;
    }
    // A monster at zero stays dead even if healed before its Die has run. Otherwise the amount is
    // cut to the missing part: at 95 of 100, a heal of 20 adds 5.
    if (creature.hp.value == 0) return;
    amount = std::min(amount, creature.hp.maxValue - creature.hp.value);
    if (amount > 0) creature.hp.Change(amount);
}

void PlainCreatureBody::Push(Vector3 offset) {
    // Only monsters give way; the hero stands its ground.
    if (creature_->AsMonster()) creature_->pos.Add(offset.x, 0, offset.z);
}

void PlainCreatureBody::Freeze() {
    // Freezing an already frozen creature must not move lastFreezeTime, which would push back the
    // moment it can be frozen again.
    if (creature_->frozen) return;
    creature_->frozen = true;
    creature_->lastFreezeTime = GameTime();
}

void PlainCreatureBody::BreakFreeze(DamageType type) {
    if (type != DamageType::Dot) creature_->frozen = false;
}

void PlainCreatureBody::Stun() {
    if (creature_->stunned) return;
    creature_->stunned = true;
    // The skill has to be stopped here, because UpdateMonster returns early during a stun and
    // would otherwise leave it halfway, to resume afterwards.
    if (AiCreature* monster = creature_->AsMonster()) monster->StopCurrentSkill();
}

void PlainCreatureBody::RemoveStun() {
    creature_->stunned = false;
}

void PlainCreatureBody::ShowEffectVfx(std::string_view name, bool shown) {
    if (shown) {
        shownVfx.emplace(name);
    } else if (const auto found = shownVfx.find(name); found != shownVfx.end()) {
        shownVfx.erase(found);
    }
}

// The creature stays where it is until the time runs out, then Update places it at the goal in one
// go. A new jump replaces a pending one, whose callback is then never called.
void PlainCreatureBody::Jump(const DVector3& to, float /*height*/, float seconds, Callback<void()> landed) {
    jump_ = PendingJump{.to = to, .secondsLeft = seconds, .landed = std::move(landed)};
}

bool PlainCreatureBody::IsWeaponActive() const {
    const AiCreature* monster = creature_->AsMonster();
    return monster != nullptr && monster->IsCurrentSkillActive();
}

void PlainCreatureBody::SelectSkill(int index) {
    if (AiCreature* monster = creature_->AsMonster()) monster->SelectSkill(index);
}

// Starts the skill without asking CanStart, unlike the automatic attack in UpdateMonster, so the
// caller decides whether the moment is right.
void PlainCreatureBody::StartCurrentSkill() {
    AiCreature* monster = creature_->AsMonster();
    if (monster == nullptr || !monster->active || monster->currentSkill == nullptr) return;
    monster->currentSkill->Start();
}

// Lifetime and a pending jump advance even for dormant or dead creatures, as they come before the
// check that stops the rest.
void PlainCreatureBody::Update(float dTime) {
    Creature& creature = *creature_;
    creature.lifetime += dTime;
    if (jump_) {
        jump_->secondsLeft -= dTime;
        if (jump_->secondsLeft <= 0) {
            // The jump is taken out before its callback runs, so a callback that starts another
            // jump does not have it wiped.
            PendingJump done = std::move(*std::exchange(jump_, std::nullopt));
            creature.Place(done.to);
            done.landed();
        }
    }
    if (!creature.active || creature.behaviour != this || dormant) return;
    // Effects run before the hit point check, so a tick that kills leads to Die in the same frame,
    // and no skill is updated in between.
    creature.effects.Update(dTime);
    if (creature.hp.value <= 0) return Die();
    if (auto* hero = dynamic_cast<Hero*>(&creature)) {
        UpdateHero(*hero, dTime);
    } else if (AiCreature* monster = creature.AsMonster()) {
        UpdateMonster(*monster, dTime);
    }
}

void PlainCreatureBody::UpdateHero(Hero& hero, float dTime) {
    moving = hero.GetSpeedValue() > 0;
    // A target that died or hid is dropped first, so that the search below can pick a replacement
    // in the same frame. The search has no range limit and may still find nobody.
    if (const Creature* target = hero.target.Get(); target && (!target->active || target->hidden))
        hero.target = nullptr;
    if (!hero.target) {
        hero.target = battle_.locator.GetNearestCreature(hero.pos, std::numeric_limits<float>::max(),
                                                         [](const AiCreature& c) { return !c.hidden; });
    }
    if (hero.activeSkill) hero.activeSkill->Update(dTime);
    bool passiveActive = false;
    // Iterates over a copy, since a skill may change the hero's list while it is being updated.
    for (const auto& skill : std::vector(hero.passiveSkills)) {
        skill->Update(dTime);
        if (auto* passive = dynamic_cast<PassiveHeroSkill*>(skill.get())) passive->UpdateMoving(moving);
        passiveActive = passiveActive || skill->IsActive();
    }
    if (WeaponSkill* weapon = hero.weapon.get()) {
        // Walking cancels an attack only until its blow has been dealt; after that the rest plays
        // out. A new attack needs the hero standing still and no passive skill active.
        if (weapon->IsActive() && moving && !weapon->HasAttacked()) weapon->Halt();
        if (!weapon->IsActive() && weapon->CanStart() && !passiveActive && !moving) weapon->Start();
        weapon->Update(dTime);
        weapon->UpdateCooldown(dTime);
    }
    if (hero.weaponFeature) hero.weaponFeature->Update(dTime);
}

void PlainCreatureBody::UpdateMonster(AiCreature& monster, float dTime) {
    // Holding a monster also stops its cooldowns. The effect that holds it keeps running, because
    // Update advances effects before coming here.
    if (monster.frozen || monster.stunned) return;
    if (autoAttack && monster.currentSkill && monster.currentSkill->CanStart()) monster.currentSkill->Start();
    if (monster.currentSkill) monster.currentSkill->Update(dTime);
    monster.UpdateSkillsCooldown(dTime);
    monster.UpdatePassiveSkills(dTime);
    monster.UpdateCollisionSkills(dTime);
}

// The order matters: effects are undone first, then the death skills run and the kill is reported
// while the creature still has its body. Clearing the behaviour comes last. With the active flag
// off, Update does not get here again.
void PlainCreatureBody::Die() {
    Creature& creature = *creature_;
    creature.active = false;
    creature.effects.RemoveAll();
    creature.Stop();
    if (AiCreature* monster = creature.AsMonster()) {
        monster->HandleSkillsOnDeath();
        battle_.OnMonsterDied(*monster);
    }
    creature.behaviour = nullptr;
}

// Skills find these services by type in the register, so a battle has to exist before any code
// that asks for them runs.
PlainBattle::PlainBattle() {
    GameRegister::Set<ObjectLocator>(locator);
    GameRegister::Set<MissileLauncher>(*this);
    GameRegister::Set<MonsterMaker>(*this);
    GameRegister::Set<LevelGround>(*this);
}

std::optional<DVector3> PlainBattle::TakeFreeTile() {
    if (freeTiles.empty()) return std::nullopt;
    // The upper bound has to be exclusive, as the result is used directly as an index. The chosen
    // tile is removed so that the same entry is not handed out twice.
    const auto index = static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(freeTiles.size())));
    const DVector3 tile = freeTiles[index];
    freeTiles.erase(freeTiles.begin() + static_cast<std::ptrdiff_t>(index));
    return tile;
}

// The missile waits in the flight list until Launch, which leaves the caller time to set its
// direction, target or components. The reference stays good when the list grows, because the
// flight holds the missile by shared pointer.
Missile& PlainBattle::CreateMissile(const config::MissileDef& def, Agent& owner, const DVector3& position,
                                    int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) {
    auto missile = std::make_shared<Missile>(game.GetNextId(), def, baseDamage);
    missile->owner = &owner;
    missile->ownerIsHero = ownerIsHero;
    missile->ignoresWalls = def.ignoresWalls;
    missile->SetOwnerSkill(ownerSkill);
    missile->pos = position;
    // Destroy skills need a creature to belong to, so a missile owned by another kind of agent
    // gets none. They are triggered from the missile, not from its owner.
    if (auto* creature = dynamic_cast<Creature*>(&owner)) {
        missile->skillsOnDestroy = MakeSkillInstances(def.skillsOnDestroy, *creature);
        for (const SkillPtr& skill : missile->skillsOnDestroy) {
            if (skill) skill->SetTriggerAgent(missile.get());
        }
    }
    return *flights_.emplace_back(Flight{.missile = missile, .startDelay = def.moveStartDelay}).missile;
}

void PlainBattle::Launch(Missile& missile) {
    for (Flight& flight : flights_) {
        if (flight.missile.get() == &missile) flight.launched = true;
    }
}

std::vector<Missile*> PlainBattle::Missiles() const {
    std::vector<Missile*> flying;
    for (const Flight& flight : flights_) {
        if (flight.launched && flight.missile->active) flying.push_back(flight.missile.get());
    }
    return flying;
}

// Lifetime counts from the launch, so the start delay uses up part of it. With a delay of 0.05 and
// frames of 0.02 the missile starts in the third frame and moves for that whole frame.
void PlainBattle::Fly(Flight& flight, float dTime) {
    Missile& missile = *flight.missile;
    missile.lifetime += dTime;
    if (!flight.started) {
        flight.startDelay -= dTime;
        if (flight.startDelay > 0) return;
        flight.started = true;
        missile.OnStartMove.Emit(missile);
    }
    if (missile.lifetime > missile.maxLifetime + kLifetimeGrace) return EndMissile(flight);
    if (const Creature* target = missile.target.Get(); target && target->active) {
        DVector3 toTarget = target->pos - missile.pos;
        toTarget.y = 0;
        // When the missile is practically above its target there is no direction to normalize, and
        // it keeps the old one.
        if (toTarget.SafeNormalize()) missile.direction = toTarget;
    }
    // Components run before the move, so a change of direction or speed takes effect in this
    // frame.
    for (const auto& component : missile.components.GetAll()) component->OnUpdate(missile);
    missile.pos.Add(missile.direction.x * missile.speed * dTime, 0, missile.direction.z * missile.speed * dTime);
    if (Creature* victim = FindContact(flight)) HitCreature(flight, *victim);
}

// Compares squared distances on the ground plane, ignoring height. A creature already in the
// flight's hit list is skipped; otherwise a piercing missile would strike it again in each frame
// of overlap. Among several monsters the first in list order wins, not the nearest.
Creature* PlainBattle::FindContact(const Flight& flight) const {
    const Missile& missile = *flight.missile;
    if (missile.def.ignoresCreatures) return nullptr;
    const auto touches = [&](const Creature& c) {
        const double reach = static_cast<double>(c.radius + kMissileRadius);
        const double dx = c.pos.x - missile.pos.x;
        const double dz = c.pos.z - missile.pos.z;
        return c.active && c.behaviour && dx * dx + dz * dz < reach * reach &&
               std::ranges::find(flight.hit, &c) == flight.hit.end();
    };
    if (!missile.ownerIsHero) {
        Hero* hero = GetHero();
        return hero && touches(*hero) ? hero : nullptr;
    }
    for (AiCreature* monster : game.GetCreatures()) {
        if (!monster->hidden && touches(*monster)) return monster;
    }
    return nullptr;
}

void PlainBattle::HitCreature(Flight& flight, Creature& victim) {
    Missile& missile = *flight.missile;
    flight.hit.push_back(&victim);
    Creature* source = missile.OwnerCreature();
    const DamageInstance instance{
        .damageType = DamageType::Ranged,
        .element = missile.element,
        .source = source,
        .sourceSkill = missile.OwnerSkill(),
        .target = &victim,
        .value = RoundToInt(static_cast<double>(missile.damageFactor * static_cast<float>(missile.damage)))};
    DamageModifiers dm;
    // Listeners fill the modifiers, so they have to run before the damage is dealt.
    if (auto* hero = dynamic_cast<Hero*>(source); hero && hero->OnHit.HasListeners())
        hero->OnHit.Emit(*hero, victim, instance, dm);
    DamageController::CreatureDamage(instance, true, dm);
    ++missile.hitCount;
    // The missile counts as spent unless a component switches it back on in the collision call.
    // One that goes on loses 30 percent each time: 100, then 70, then 49.
    missile.active = false;
    for (const auto& component : missile.components.GetAll()) component->OnCreatureCollision(&missile, victim);
    if (missile.active) {
        missile.damageFactor *= kCreatureCollisionDamageFactor;
    } else {
        EndMissile(flight);
    }
}

void PlainBattle::EndMissile(Flight& flight) {
    Missile& missile = *flight.missile;
    if (flight.launched == false) return;
    flight.launched = false;  // Ends once.
    missile.active = false;
    for (const SkillPtr& skill : missile.skillsOnDestroy) {
        if (skill) skill->Start();
    }
    // A radius that is not a number means no blast. The blast uses the base damage, without the
    // reduction from creatures passed on the way.
    if (!std::isnan(missile.def.damageRadius))
        DamagePatterns::Area(missile.OwnerCreature(), missile.pos, missile.damage, missile.def.damageRadius,
                             missile.element);
}

Hero& PlainBattle::AddHero(const model::HeroParams& params) {
    auto hero = std::make_shared<Hero>(game.GetNextId(), params);
    game.AddPlayer(1, hero);
    Bind(hero);
    return *hero;
}

// Add the hero first: a monster created while there is none starts without a target.
AiCreature& PlainBattle::AddMonster(const config::CreatureDef& def, double x, double z,
                                    const LevelParams& levelParams) {
    auto monster = std::make_shared<AiCreature>(game.GetNextId(), def, levelParams);
    monster->Place(x, z);
    if (Hero* hero = GetHero()) monster->target = hero;
    game.AddCreature(monster);
    Bind(monster);
    return *monster;
}

PlainCreatureBody& PlainBattle::Bind(std::shared_ptr<Creature> creature) {
    return *bodies_.emplace_back(std::make_shared<PlainCreatureBody>(*this, std::move(creature)));
}

void PlainBattle::Frame(float dTime) {
    gameTime_ += dTime;
    // Working on a copy lets an update add creatures; they get their own first update in the next
    // frame.
    for (const auto& body : std::vector(bodies_)) body->Update(dTime);
    // Only the hero walks; a monster's direction is where it faces, and its skills move it.
    if (Hero* hero = GetHero()) hero->pos.Add(hero->direction.x * dTime, 0, hero->direction.z * dTime);
    for (size_t i = 0; i < flights_.size(); ++i) {
        if (flights_[i].launched) Fly(flights_[i], dTime);  // By index: a missile may fire more.
    }
    // An unlaunched missile survives this sweep as long as it is active, so one may be created now
    // and launched in a later frame.
    std::erase_if(flights_, [](const Flight& f) { return !f.launched && !f.missile->active; });
    // The list is emptied before the callbacks run, so a portal opened by one of them lands in the
    // new list and waits for a later frame.
    for (auto& [at, done] : std::exchange(portals_, {})) {
        if (gameTime_ >= at) {
            done();
        } else {
            portals_.emplace_back(at, std::move(done));
        }
    }
}

// Returns null for an empty slot or an unknown monster id. The new monster is already in the
// game's list, but its body does nothing until Reveal.
AiCreature* PlainBattle::CreateWaveMonster(const config::CreatureInfo& slot) {
    if (slot.monsterId <= 0) return nullptr;
    const config::CreatureDef* def = GameRegister::Get<config::ConfigRepository>().GetCreatureDef(slot.monsterId);
    if (!def) return nullptr;
    const Vector3 place = slot.position.ToVector3({0, 0, 0});
    AiCreature& monster = AddMonster(*def, place.x, place.z);
    BodyOf(monster)->dormant = true;
    return &monster;
}

void PlainBattle::OpenPortal(const DVector3& /*at*/, Callback<void()> done) {
    portals_.emplace_back(gameTime_ + kPortalSeconds, std::move(done));
}

void PlainBattle::Reveal(AiCreature& monster) {
    if (PlainCreatureBody* body = BodyOf(monster)) body->dormant = false;
}

void PlainBattle::DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) {
    SpawnUtils::DistributeDrop(items, monsters, [this](AiCreature& monster, const protocol::ILootItem& item) {
        drops[&monster].push_back(item);
    });
}

void PlainBattle::Run(float seconds, float dTime) {
    // The small margin absorbs rounding left by repeated subtraction, which could add a frame.
    // Frames are never cut short: 0.05 s in frames of 0.02 runs three of them. The step timer
    // carries over between calls, while frames run directly do not advance it.
    for (float left = seconds; left > 1e-6f; left -= dTime) {
        Frame(dTime);
        sinceStep_ += dTime;
        if (sinceStep_ >= kStepTime) {
            sinceStep_ = 0;
            Step();
        }
    }
}

PlainCreatureBody* PlainBattle::BodyOf(const Creature& creature) const {
    for (const auto& body : bodies_) {
        if (&body->GetCreature() == &creature) return body.get();
    }
    return nullptr;
}

// Called from Die while the monster still has its body. A dead hero earns neither charge nor kill
// actions.
void PlainBattle::OnMonsterDied(AiCreature& monster) {
    Hero* hero = GetHero();
    if (!hero || !hero->active) return;
    if (hero->activeSkill) hero->activeSkill->IncreaseCharge();
    hero->actionsOnKill.Emit(*hero, monster);
}

}  // namespace zarn::battle
