/*
 * Picks the level for a stage and keeps the run's record of picks in step. `ChooseLevel` settles
 * the stage's definition, cuts or pads the record to the stages already passed, then picks a level
 * and appends it. `ResumeLevel` reads the last entry back instead of picking. Stage s has its pick
 * at position s - 1 of `passedPrefabs`, with -1 where the pick is unknown.
 */
#include "scene/runner/stage_plan.h"

#include <algorithm>
#include <numeric>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "foundation/collections/array_utils.h"
#include "foundation/logging/debug_utils.h"
#include "model/profile/scene_data.h"

namespace zarn::battle {

using config::StageType;

namespace {

bool IsUncounted(const config::IChapterStagesDef* def) {
    return def != nullptr && def->IsMatchAnyType({StageType::Start, StageType::Tutorial});
}

}  // namespace

bool StagePlan::IsBossStage(int stage) const {
    const config::IChapterStagesDef* def = chapterDef_.GetChapterStagesDef(stage);
    return def != nullptr && def->IsMatchType(StageType::Boss);
}

// The number shown is that of the stage being played: with stage 5 next, the sign reads 4.
std::string StagePlan::GetLevelNameplate(int nextStage) const {
    if (nextStage == -1) return "Exit";
    const int shown = nextStage - 1;
    if (IsUncounted(current) || shown == 0) return {};
    return std::to_string(shown);
}

void StagePlan::SelectStagesDef(int stage, bool isTutorial, int tutorialHeroId) {
    // The tutorial is considered only while no definition is current, so a resumed run or a later
    // stage does not switch to it.
    if (isTutorial && current == nullptr) {
        const config::IChapterStagesDef* tutorial = chapterDef_.GetTutorialDef(tutorialHeroId);
        if (tutorial != nullptr && !tutorial->levels.empty()) current = tutorial;
    }
    if (current == nullptr || !current->StageExists(stage)) current = chapterDef_.GetChapterStagesDef(stage);
    if (current == nullptr || current->levels.empty()) {
        throw std::runtime_error(Format("The chapter has no level for stage {0}", stage));
    }
}

// For stage 4 the record ends up with three entries: five are cut to three, and a lone 2 becomes
// 2, -1, -1.
void StagePlan::TrimPassedLevels(int stage) const {
    std::vector<int>& passed = run_.passedPrefabs;
    const size_t kept = stage > 0 ? static_cast<size_t>(stage - 1) : 0;
    if (passed.size() > kept) passed.resize(kept);
    passed.resize(kept, -1);
}

int StagePlan::ChooseLevel(int stage, bool isTutorial, int tutorialHeroId) {
    SelectStagesDef(stage, isTutorial, tutorialHeroId);
    TrimPassedLevels(stage);

    // A level that an earlier stage of the same definition has used waits until all the others have been played.
    std::vector<int> available(current->levels.size());
    std::iota(available.begin(), available.end(), 0);
    for (int s = 1; s <= stage - 1; ++s) {
        const int used = run_.passedPrefabs[static_cast<size_t>(s - 1)];
        // Erasing goes by value, so the numbers that remain are still level indexes. With three
        // levels, of which 0 and 2 are used, only 1 is left.
        if (current->StageExists(s) && used >= 0) std::erase(available, used);
    }
    if (available.empty()) {
        available.resize(current->levels.size());
        std::iota(available.begin(), available.end(), 0);
    }
    const int count = static_cast<int>(available.size());
    // A fixed order takes the lowest index still available.
    const int position = current->IsRandomOrder() ? RandomSource::Shared().Range(0, count) : 0;
    const int index = available[static_cast<size_t>(position)];
    run_.passedPrefabs.push_back(index);
    return index;
}

int StagePlan::ResumeLevel(int stage) {
    current = chapterDef_.GetChapterStagesDef(stage);
    if (current == nullptr || current->levels.empty()) {
        throw std::runtime_error(Format("The chapter has no level for stage {0}", stage));
    }
    const int count = static_cast<int>(current->levels.size());
    if (run_.passedPrefabs.empty() || run_.passedPrefabs.back() < 0) {
        Console::LogError(Format("The save point has no level for stage {0}; its first level is used", stage));
        return 0;
    }
    const int index = run_.passedPrefabs.back();
    // An index past the end falls back to the last level: 5 with three levels gives 2.
    if (index < count) return index;
    const std::string message =
        Format(
            "Invalid prefab index {0} in save point, while def for stage {1} has only {2} prefabs. Using last index "
            "of this array",
            index, stage, count) +
        "\npassedLevelIds=" + ArrayUtils::toString(run_.passedLevelsId) +
        "\npassedPrefabs=" + ArrayUtils::toString(run_.passedPrefabs);
    DebugUtils::reportBug("LocalGameRunner.ResumeLevel index corrected", message);
    Console::LogError(message);
    return count - 1;
}

}  // namespace zarn::battle
