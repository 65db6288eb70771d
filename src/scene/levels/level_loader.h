#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "model/battle/spawn_utils.h"
#include "model/battle/wave_spawner.h"

namespace zarn::inline engine {
class BoxCollider;
}

namespace zarn::battle {

class GameMaster;
class GameRandomizer;
class MonsterMaker;
class SceneObjectContainer;
class SceneWaveHost;

/// Builds the battle on a level that has just been loaded: the hero, the monsters of its template and of its stage's
/// configuration, their loot, and its waves. The level runner makes one for each level.
class LevelLoader {
public:
    static constexpr const char* CreaturesRootName = "Creatures";
    static constexpr const char* WaveRootName = "Waves";
    static constexpr float HeroSpawnPointOffset = 0.8f;  ///< Metres the hero stands inside the walk area's edge.

    enum class PlayerAlignment { Center, Bottom, Top, None };

    /// The maker and the player's object come from the game context; `waves` is the level's side of its waves.
    /// Without a randomizer (a chapter held in its scene) a configured slot gets the monster that it names.
    LevelLoader(SceneObjectContainer& container, GameMaster& gm, GameRandomizer* randomizer, SceneWaveHost& waves);

    /// A level entered by resuming a saved run is built empty: the hero at the top, and no monsters, loot or waves.
    void LoadFromCurrentScene(bool emptyLevel);
    /// Waves given in code rather than by the level; nothing in a chapter uses them.
    void AddWaveSpawner(GameMaster& gm, WaveDef def, MonsterMaker& maker);

    /// Where the hero starts: at an edge or the middle of the walk area along z, or where it stands.
    static Vector3 GetPlayerPosition(PlayerAlignment alignment, const BoxCollider* walkArea, Vector3 current);
    /// Switches off the first event character under the level and the monsters of its template.
    static void DeactivateMonsters(GameObject& levelRoot);
    /// The spawner takes the loot that no monster of the level carries, if it can hold it.
    static void SetWaveSpawner(GameMaster& gm, std::shared_ptr<WaveSpawner> spawner, LootItems& pendingLevelDrop);

private:
    void CreatePlayer(PlayerAlignment alignment);
    void CreateMonstersFromScene(std::vector<GameObject*>& monsters);
    void CreateMonstersFromConfig(std::vector<GameObject*>& monsters);
    void DistributeDrops(const std::vector<GameObject*>& monsters);
    void InitializeWaveSpawner();
    /// Logs what is missing.
    bool HasStageLevel() const;

    SceneObjectContainer& sceneObjectContainer_;
    GameMaster& gm_;
    GameRandomizer* gameRandomizer_;
    SceneWaveHost& waves_;
};

}  // namespace zarn::battle
