/*
 * Decides when the next wave of monsters comes, makes its monsters through the scene and hands
 * them their loot. Update asks CanSpawnWave, which looks at the field, the cooldown and, in
 * BaseWaveSpawner, the portals still open; then SpawnWave brings the monsters in. Loot has to be
 * spread by DistributeDrop before the waves come, since a wave takes its share as it spawns.
 * ConfigWaveSpawner follows the same timing but reveals its monsters directly and carries no loot.
 */
#include "model/battle/wave_spawner.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/level_ground.h"
#include "model/battle/sound_group_ex.h"

namespace zarn::battle {

// The timer starts as already run out, so with a cooldown the first wave can come even while
// creatures are active.
BaseWaveSpawner::BaseWaveSpawner(const DraskelGame& game, WaveScene& scene, int waveCooldownSec, int totalWaves)
    : game_(game),
      scene_(scene),
      totalWaves_(totalWaves),
      waveCooldownSec_(waveCooldownSec),
      nextWaveTime_(scene.GameTime()) {}

float BaseWaveSpawner::SecondsToNextWave() const {
    return nextWaveTime_ - scene_.GameTime();
}

void BaseWaveSpawner::Update() {
    if ((curWave_ != totalWaves_ || pendingSpawns_ != 0) && CanSpawnWave()) SpawnWave();
}

// An empty field lets the next wave in before its timer ends. With a cooldown of 0 or less that is
// the only way. In both cases open portals must finish first, so two waves never overlap in
// arrival.
bool BaseWaveSpawner::CanSpawnWave() const {
    if (game_.ActiveCreaturesCount() == 0) return pendingSpawns_ == 0;
    if (waveCooldownSec_ <= 0) return false;
    return SecondsToNextWave() <= 0 && pendingSpawns_ == 0;
}

bool BaseWaveSpawner::DistributeDrop(const LootItems& items) {
    // No waves can hold no items, but an empty list is fine then. A negative total gives no range
    // of waves to draw from.
    if (totalWaves_ < 0 || (totalWaves_ == 0 && !items.empty())) return false;
    for (int wave = 1; wave <= totalWaves_; ++wave) dropByWave_[wave];
    // The upper bound is exclusive: with 3 waves, Range(1, 4) draws 1, 2 or 3. These numbers match
    // `curWave_` after SpawnWave has raised it.
    for (const auto& item : items) dropByWave_[SpawnUtils::Rng().Range(1, totalWaves_ + 1)].push_back(item);
    return true;
}

// A wave without an entry gets a shared empty list, so the returned reference stays valid.
const LootItems& BaseWaveSpawner::DropOf(int wave) const {
    static const LootItems kNone;
    const auto found = dropByWave_.find(wave);
    return found == dropByWave_.end() ? kNone : found->second;
}

void BaseWaveSpawner::BringIn(AiCreature& monster, std::vector<AiCreature*>& wave) {
    // Counted before the portal opens, so that the count is right even if the callback runs at
    // once.
    ++pendingSpawns_;
    wave.push_back(&monster);
    Ref<AiCreature> coming(monster);
    scene_.OpenPortal(monster.pos, {life_, [this, coming] {
                                        // The monster may be gone by now. The count must go down
                                        // all the same, or no further wave could start.
                                        if (AiCreature* arrived = coming.Get()) scene_.Reveal(*arrived);
                                        --pendingSpawns_;
                                    }});
}

// 0 waves for 3 needed is an error, 2 for 3 a warning. When none are needed, an empty pool is no
// problem.
void CheckRandomWavePool(const std::string& levelName, int have, int needed) {
    if (needed > 0 && have == 0) {
        Console::LogError(
            fmt::format("{}: random wave pool is empty, but there are {} random waves!", levelName, needed));
    } else if (have < needed) {
        Console::LogWarning(
            fmt::format("{}: random wave pool has less waves than required ({}/{}), some waves will be repeated!",
                        levelName, have, needed));
    }
}

namespace {

// Collects pointers into `level.waves`, so that list must not move or change while they are in
// use.
std::vector<const config::JsonChapterStageLevelWave*> AllWaves(const config::JsonChapterStageLevel& level) {
    std::vector<const config::JsonChapterStageLevelWave*> waves;
    for (const auto& wave : level.waves) waves.push_back(&wave);
    return waves;
}

}  // namespace

JsonWavesQueue::JsonWavesQueue(const config::JsonChapterStageLevel& level) : level_(level), waves_(AllWaves(level)) {
    CheckRandomWavePool(level.name, static_cast<int>(waves_.Pool().size()), level.TotalWaves);
}

const config::JsonChapterStageLevelWave& JsonWavesQueue::GetWave() {
    // Checked here because Next takes the last entry of its round, which an empty pool can't fill.
    if (waves_.Pool().empty()) throw std::invalid_argument(level_.name + ": no random waves in this level!");
    return *waves_.Next();
}

JsonWaveSpawner::JsonWaveSpawner(const DraskelGame& game, WaveScene& scene, const config::JsonChapterStageLevel& level)
    : BaseWaveSpawner(game, scene, level.WaveCooldownSec, level.TotalWaves), wavesQueue_(level) {}

void JsonWaveSpawner::SpawnWave() {
    // Raised first, since loot is stored under wave numbers that start at 1.
    ++curWave_;
    const config::JsonChapterStageLevelWave& wave = wavesQueue_.GetWave();
    // The last wave sets no new timer. With a cooldown of 15, a wave at 100 sets the next for 115.
    if (curWave_ < totalWaves_) nextWaveTime_ = scene_.GameTime() + static_cast<float>(waveCooldownSec_);
    std::vector<AiCreature*> monsters;
    for (const config::CreatureInfo& slot : wave.creatures) {
        // A slot that yields no monster is skipped and adds no pending portal.
        if (AiCreature* monster = scene_.CreateWaveMonster(slot)) BringIn(*monster, monsters);
    }
    SoundGroupEx::PlaySound(nullptr, SoundKey::Attack, SpawnSound);
    // Done after the loop, so that the items are shared among all of the wave's monsters.
    if (!monsters.empty() && !DropOf(curWave_).empty()) scene_.DistributeDrop(DropOf(curWave_), monsters);
}

ConfigWaveSpawner::ConfigWaveSpawner(const DraskelGame& game, WaveScene& scene, MonsterMaker& maker, WaveDef def)
    : game_(game), scene_(scene), maker_(maker), def_(std::move(def)), nextWaveTime_(scene.GameTime()) {}

float ConfigWaveSpawner::SecondsToNextWave() const {
    return nextWaveTime_ - scene_.GameTime();
}

bool ConfigWaveSpawner::CanSpawnWave() const {
    if (game_.ActiveCreaturesCount() == 0) return true;
    if (def_.waveCooldownSec <= 0) return false;
    return SecondsToNextWave() <= 0;
}

void ConfigWaveSpawner::Update() {
    if (curWave_ >= WavesCount() || !CanSpawnWave()) return;
    const auto& kinds = def_.waves[static_cast<size_t>(curWave_)];
    // Stops at the shorter list, so surplus places or kinds are ignored. A null kind leaves its
    // place empty.
    for (size_t i = 0; i < def_.positions.size() && i < kinds.size(); ++i) {
        if (!kinds[i]) continue;
        AiCreature& monster = maker_.CreateMonster(*kinds[i], def_.positions[i].x, def_.positions[i].z);
        scene_.Reveal(monster);
    }
    // Raised last, because `curWave_` serves as the index from 0 of the wave being spawned.
    ++curWave_;
    nextWaveTime_ = scene_.GameTime() + static_cast<float>(def_.waveCooldownSec);
}

}  // namespace zarn::battle
