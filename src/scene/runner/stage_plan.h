#pragma once

#include <string>

#include "config/combat/chapter_def.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

/// Which stage comes after which, which of a stage's levels is played, and what the exit sign says. The levels used
/// so far are kept in the run, so that a stage does not repeat one that an earlier stage of its kind has used.
class StagePlan {
public:
    StagePlan(const config::IChapterDef& chapterDef, model::SceneData& run) : chapterDef_(chapterDef), run_(run) {}

    /// -1 after the last stage.
    int GetNextStage(int stage) const { return chapterDef_.StageExists(stage + 1) ? stage + 1 : -1; }
    bool IsBossStage(int stage) const;
    /// What the sign over the exit reads while `current` is played and `nextStage` comes next.
    std::string GetLevelNameplate(int nextStage) const;

    /// Makes the stage's definition current and picks one of its levels, which it records in the run.
    /// `tutorialHeroId` chooses the tutorial of a tutorial run.
    int ChooseLevel(int stage, bool isTutorial, int tutorialHeroId);
    /// The level that was being played when the run was saved. A bad record is reported and mended.
    int ResumeLevel(int stage);

    /// Null before the first stage.
    const config::IChapterStagesDef* current = nullptr;

private:
    void SelectStagesDef(int stage, bool isTutorial, int tutorialHeroId);
    void TrimPassedLevels(int stage) const;

    const config::IChapterDef& chapterDef_;
    model::SceneData& run_;
};

}  // namespace zarn::battle
