#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/combat/chapter_params.h"
#include "scene/runner/local_game_pool.h"
#include "scene/runner/local_level_runner.h"
#include "scene/runner/stage_plan.h"
#include "services/chapter_start_params.h"

namespace zarn::config {
struct ChapterResource;
}

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

/// What the menus look for in a freshly loaded chapter scene.
class InputHandler;

class AbstractGameRunner : public Component {
public:
    virtual void StartGame(std::optional<services::ChapterStartParams> params) = 0;

protected:
    using Component::Component;
};

/// Plays a chapter from its first or resumed stage to its victory: one level after another, counting the stages won
/// and keeping the save point up to date.
class LocalGameRunner final : public AbstractGameRunner {
public:
    static constexpr const char* HeroPrefabPath = "DraskelPrefabs/Hero/";
    static constexpr const char* CcpHeroPrefab = "CcpHero";
    static constexpr const char* SkinsPrefabPath = "RunnerPrefabs/Skins/";
    static constexpr const char* DefaultSkin = "Shark";
    static constexpr int WeaponMissilePoolSize = 32;

    explicit LocalGameRunner(SceneObjectContainer& container) : container_(container) {}

    void StartGame(std::optional<services::ChapterStartParams> params) override;

    /// Null before the first level has loaded.
    InputHandler* GetInputHandler() const;
    LocalLevelRunner* LevelRunner() const { return levelRunner_.get(); }
    int CurStage() const { return curStage_; }
    int NextStage() const { return nextStage_; }

    bool isStandalone = false;

private:
    void OnStarted() override;
    void Update() override;

    void ResolveChapterDef();
    void InitSceneObjects();
    void CreatePlayerObject();
    void InitHeroWeapon();
    void LoadLevel(int stage, bool isTutorial);
    void ResumeLevel(int stage);
    void StartLevel(GameObject& level, const config::IChapterStageLevel& stageLevel, bool resumed);
    bool IsUncountedStage() const;

    void OnStageLoaded();
    void OnStageCompleted();
    void OnStageFinished();

    SceneObjectContainer& container_;
    services::ChapterStartParams chapterStartParams_;
    const config::IChapterDef* chapterDef_ = nullptr;
    const config::ChapterResource* chapterResource_ = nullptr;
    config::ChapterParams chapterParams_;
    std::unique_ptr<StagePlan> stagePlan_;
    std::unique_ptr<LocalGamePool> localGamePool_;
    std::unique_ptr<LocalLevelRunner> levelRunner_;
    Ref<GameObject> prevLevelPrefab_;
    int curStage_ = -1;
    int nextStage_ = -1;
    bool resumeFromSavePoint_ = false;
};

}  // namespace zarn::battle
