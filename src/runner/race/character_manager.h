#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/templates.h"
#include "runner/race/spawn_settings.h"
#include "runner/recording/ccp_replay_input_handler.h"
#include "runner/recording/record_register.h"

namespace zarn::model {
class UserProfile;
}

namespace zarn::runner {

class EpisodeRunInfo;

/// Makes the player and one replayed rival for each record, dresses them and puts them on the start grid.
class CharacterManager : public Component {
public:
    static constexpr std::string_view DefaultPlayerSkin = "Shark";

    CharacterManager(SpawnSettings& spawnSettings, Template playerPrefab, Template rivalPrefab)
        : spawnSettings_(spawnSettings), playerPrefab_(std::move(playerPrefab)), rivalPrefab_(std::move(rivalPrefab)) {}

    void SpawnCharacters(const model::UserProfile& profile, IRecordRegister& recordRegister,
                         const EpisodeRunInfo& runInfo, bool isStandalone);
    GameObject& CreateReplayBot(int botStartIndex);
    /// Scales the character's movement by its bonuses, each up to a cap.
    static void ApplyCharParams(GameObject& character, const model::CharacterParams& params);

    GameObject* Player() const { return player_.Get(); }
    int PlayerIndex() const { return playerIndex_; }
    /// In the order the rivals were made. One goes empty when its rival has left the scene.
    const std::vector<Ref<CcpReplayInputHandler>>& Replays() const { return replays_; }
    /// The rivals whose runs earn them the places that are left when the player qualifies.
    const std::vector<int>& QalifiedRivalIds() const { return qualifiedRivalIds_; }

private:
    void CreatePlayer(const model::UserProfile& profile, bool isStandalone);
    void AssignPlayerPosition(IRecordRegister& recordRegister);
    void CreateAndPlaceRivals(IRecordRegister& recordRegister, const EpisodeRunInfo& runInfo);
    void ListQualifiedRivals(const std::vector<RunRecordPtr>& records, int qualificationCount);
    static GameObject& CreateCharacter(const Template& prefab, std::string_view graphicsPrefabName,
                                       const std::string& name, Color color, bool isPlayer);
    void PlaceAt(GameObject& character, int index) const;

    Ref<SpawnSettings> spawnSettings_;
    Template playerPrefab_;
    Template rivalPrefab_;
    std::vector<Ref<CcpReplayInputHandler>> replays_;
    std::vector<int> qualifiedRivalIds_;
    Ref<GameObject> player_;
    int playerIndex_ = 0;
};

}  // namespace zarn::runner
