/*
 * Builds the cast of a run: the player from the profile, then rivals from recorded runs, each
 * dressed in a skin, tuned by its bonuses and set on the start grid. SpawnCharacters fixes the
 * order, since placing needs the player made and the rivals need the player's index to leave that
 * slot free. Player and rivals go through CreateCharacter, ApplyCharParams and PlaceAt, so they
 * differ mainly in template and data. Rival ids are written into the records on the way, and the
 * list of qualifying rivals is then drawn from those same records.
 */
#include "runner/race/character_manager.h"

#include <map>

#include "engine/character/normal_movement.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "engine/physics/pose_smoother.h"
#include "engine/render/animator.h"
#include "model/profile/user_profile.h"
#include "runner/episodes/episode_run_info.h"
#include "runner/race/character_behaviour.h"

namespace zarn::runner {
namespace {

constexpr float kMaxSpeedBonus = 0.5f;
constexpr float kMaxAccelerationBonus = 1;
constexpr float kMaxJumpBonus = 0.5f;
constexpr float kMaxBoostBonus = 1;
constexpr Color kCyan{0, 1, 1, 1};

// Picks hue and saturation freely but keeps the value at 0.7 or more, so that no name plate comes
// out nearly black.
Color RandomizeColor() {
    RandomSource& random = RandomSource::Shared();
    const float hue = random.Value(), saturation = random.Value(), value = random.Range(0.7f, 1.f);
    // Turns hue, saturation and value into one channel; the offsets 5, 3 and 1 give red, green and
    // blue. At hue 0 the red sector is 5, min(5, -1) clamps to 0 and red keeps the full value,
    // while green and blue clamp to 1 and drop to value * (1 - saturation).
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// An unknown skin name costs only a warning, because the default skin stands in for it.
Template SkinTemplate(std::string_view name) {
    constexpr std::string_view kPattern = "RunnerPrefabs/Skins/{0}";
    if (Template skin = Templates::Find(Format(kPattern, name))) return skin;
    Console::LogWarning(Format("There is no runner skin \"{0}\"", name));
    return Templates::Get(Format(kPattern, CharacterManager::DefaultPlayerSkin));
}

}  // namespace

void CharacterManager::SpawnCharacters(const model::UserProfile& profile, IRecordRegister& recordRegister,
                                       const EpisodeRunInfo& runInfo, bool isStandalone) {
    CreatePlayer(profile, isStandalone);
    AssignPlayerPosition(recordRegister);
    CreateAndPlaceRivals(recordRegister, runInfo);
}

void CharacterManager::CreatePlayer(const model::UserProfile& profile, bool isStandalone) {
    // A standalone run ignores the skin chosen in the profile, though the name and bonuses still
    // come from it.
    const std::string skin = isStandalone ? std::string(DefaultPlayerSkin) : profile.Skin();
    player_ = CreateCharacter(playerPrefab_, skin, profile.GetNameOrPlaceholder(), RandomizeColor(), true);
    ApplyCharParams(*player_, profile.charParams);
}

void CharacterManager::AssignPlayerPosition(IRecordRegister& recordRegister) {
    playerIndex_ = recordRegister.GetPlayerIndex();
    PlaceAt(*player_, playerIndex_);
}

void CharacterManager::CreateAndPlaceRivals(IRecordRegister& recordRegister, const EpisodeRunInfo& runInfo) {
    const std::vector<RunRecordPtr> records = recordRegister.GetRivalRecords();
    for (const RunRecordPtr& record : records) {
        // The player's own slot is taken, so a record that started there gets no rival.
        if (record->Meta.startIndex == playerIndex_) continue;
        // The number of replays so far doubles as the index of the next rival info, so skipped
        // records use up none, and the loop ends when the infos run out.
        if (replays_.size() == runInfo.Rivals.size()) break;
        const RivalInfo& info = runInfo.Rivals[replays_.size()];
        // Must be set before ListQualifiedRivals runs, which reads the id back from the record.
        record->rivalId = info.id;
        GameObject& rival = CreateCharacter(rivalPrefab_, info.skinPrefab, info.name, RandomizeColor(), false);
        ApplyCharParams(rival, record->CharParams);
        rival.SetName(info.name);
        PlaceAt(rival, record->Meta.startIndex);
        replays_.emplace_back(rival.FindInChildren<CcpReplayInputHandler>())->SetRecord(record);
    }
    ListQualifiedRivals(records, runInfo.CurrentLevelQualificationCount);
}

void CharacterManager::ListQualifiedRivals(const std::vector<RunRecordPtr>& records, int qualificationCount) {
    // A multimap sorts the runs by time and keeps those with equal times, which a map would drop.
    std::multimap<float, const RunRecord*> byTime;
    for (const RunRecordPtr& record : records) byTime.emplace(record->Meta.totalTime, record.get());

    qualifiedRivalIds_.clear();
    for (const auto& [time, record] : byTime) {
        // One place is held back for the player: with a count of 3, the two fastest finished
        // rivals are listed.
        if (std::ssize(qualifiedRivalIds_) + 1 == qualificationCount) break;
        if (record->Meta.finished && record->Meta.startIndex != playerIndex_)
            qualifiedRivalIds_.push_back(record->rivalId);
    }
    Console::LogWarning(Format("Rivals to qualify: {0}/{1}", qualifiedRivalIds_.size(), qualificationCount));
}

// The bot gets no bonuses and does not join Replays(), so the caller has to feed it its record.
GameObject& CharacterManager::CreateReplayBot(int botStartIndex) {
    GameObject& bot = CreateCharacter(rivalPrefab_, DefaultPlayerSkin, "Bot", kCyan, false);
    PlaceAt(bot, botStartIndex);
    return bot;
}

GameObject& CharacterManager::CreateCharacter(const Template& prefab, std::string_view graphicsPrefabName,
                                              const std::string& name, Color color, bool isPlayer) {
    GameObject& character = prefab.Instantiate();
    // The skin becomes a child of the character, and the movement drives the animator found inside
    // that skin.
    character.Get<NormalMovement>().animator =
        SkinTemplate(graphicsPrefabName).Instantiate(&character).FindInChildren<Animator>();
    auto& behaviour = character.Get<CharacterBehaviour>();
    behaviour.SetTitle(name, color);
    behaviour.IsPlayer = isPlayer;
    return character;
}

void CharacterManager::ApplyCharParams(GameObject& character, const model::CharacterParams& params) {
    // Bonuses come from other players' records too, and one below -1 would turn the movement into nonsense.
    const auto capped = [](float bonus, float cap) { return std::clamp(bonus, -1.f, cap); };
    MovementParameters& movement = character.Get<NormalMovement>().parameters;
    // Works on the current values, so a second call would compound the bonuses. A speed bonus of
    // 0.8 is cut to 0.5 and gives 1.5 times the limit; -1 brings it to 0.
    movement.baseSpeedLimit *= 1 + capped(params.speedBonus, kMaxSpeedBonus);
    movement.boostSpeedLimit *= 1 + capped(params.speedBonus, kMaxSpeedBonus);
    movement.stableGroundedAcceleration *= 1 + capped(params.accelerationBonus, kMaxAccelerationBonus);
    movement.jumpApexHeight *= 1 + capped(params.jumpHeightBonus, kMaxJumpBonus);
    // The boost bonus is added, not multiplied: 0.3 raises the modifier by 0.3 whatever it was.
    movement.boostModifier += capped(params.boostBonus, kMaxBoostBonus);
}

void CharacterManager::PlaceAt(GameObject& character, int index) const {
    spawnSettings_->SetSpawnPositionAndRotation(character, index);
    // Has to follow the move, so that the smoother snaps to the spawn pose and not to the one
    // before it.
    character.Get<PoseSmoother>().Snap();
}

}  // namespace zarn::runner
