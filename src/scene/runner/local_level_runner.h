#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/battle/level_params.h"
#include "model/battle/spawn_utils.h"
#include "model/profile/save_point.h"
#include "scene/runner/border_aligner.h"
#include "scene/runner/game_master.h"
#include "scene/runner/level_windows.h"

namespace zarn::config {
struct CreatureDef;
}

namespace zarn::battle {

class AbstractLevelScript;
class GameRandomizer;
class NavMeshInputHandler;
class SceneLevelServices;

/// Plays a chapter's levels one at a time: builds each, steps it, and opens the gate or offers a revival at its end.
class LocalLevelRunner final : public Object, public IRunningLevel {
public:
    static constexpr int TestPlayerId = 1;
    static constexpr int GameFps = 15;
    static constexpr float CollectionDelay = 1;  ///< Seconds from the win until the loot flies to the hero.

    explicit LocalLevelRunner(SceneObjectContainer& container);
    ~LocalLevelRunner() override;

    /// The level's creatures and controls are built by the next `Update`.
    void StartLevelLoad(GameObject& level, const config::IChapterDef& chapterDef,
                        const config::IChapterStageLevel& stageLevel, const std::string& nameplate,
                        bool isNextLevelBoss, const LevelParams& params, const config::IChapterStagesDef& stagesDef);
    void Update();
    /// Saves the hero's state into the run and takes the creatures away. A second call does nothing.
    void Shutdown() override;

    void ActivateControls();
    void DeactivateControls();
    static void SetPaused(bool paused);
    /// Null before the first level has loaded.
    NavMeshInputHandler* InputHandler() const { return inputHandler_.get(); }

    /// The monsters that the level's template holds; nothing for a level without any.
    std::optional<std::vector<const config::CreatureDef*>> GetAllCreaturesOnLevel() const;
    /// `AllTiles` without those nearer than `borderOffset` to the outermost.
    std::vector<Vector3> GetAllTiles(int borderOffset) const;
    BoxCollider& ExitCollider() const;
    BoxCollider& WalkSurface() const;

    LevelParams levelParams;
    const config::IChapterDef* currentChapterDef = nullptr;
    const config::IChapterStagesDef* currentChapterStagesDef = nullptr;
    const config::IChapterStageLevel* currentChapterStageLevel = nullptr;
    bool Standalone = false;
    std::vector<Vector3> AllTiles;   ///< Centres 1 unit apart, from the far right corner.
    std::vector<Vector3> FreeTiles;  ///< Those that touch no wall and no water.
    LootItems pendingLevelDrop;      ///< Loot that no monster carries. It appears when the level is won.

    Event<> onStageLoaded;
    /// The level is won and its gate has opened.
    Event<> onStageCompleted;
    /// The hero has walked out.
    Event<> onStageFinished;

private:
    void InitLevelObjects(GameObject& level, const config::IChapterDef& chapterDef,
                          const config::IChapterStageLevel& stageLevel, const config::IChapterStagesDef& stagesDef);
    void InitNameplate(const std::string& nameplate, bool isNextLevelBoss);
    void InitGameSystems();
    void LoadLevel();

    void OnGameWon();
    void OnGameLost();
    void OnEnteredGateway();
    void CreatePendingLoot();
    void OnRevivedByWastedLife();
    void OnRevivedByPurchasedLife();
    void Revive();

    SceneObjectContainer& container_;
    BorderAligner borderAligner_;
    std::unique_ptr<GameRandomizer> gameRandomizer_;
    std::shared_ptr<GameMaster> gm_;
    std::shared_ptr<NavMeshInputHandler> inputHandler_;
    std::shared_ptr<SceneLevelServices> services_;
    Ref<AbstractLevelScript> levelScript_;
    std::optional<model::SavePoint> reviveSavePoint_;
    Lifetime level_;  // From a level's set-up to its shutdown.
    bool pendingLoading_ = false;
};

}  // namespace zarn::battle
