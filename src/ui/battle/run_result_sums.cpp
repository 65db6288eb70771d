/*
 * Two pure sums for a run's result, worked out from the arguments alone without touching game
 * state.
 */
#include "ui/battle/run_result_sums.h"

#include <algorithm>

namespace zarn::ui {

int ChapterCompletionPercent(int prevChapterFinishRatio, int finishRatio, int stagesPassed, int stages) {
    // Multiplied before the integer division, which would cut the share to 0: 3 of 10 stages from
    // 20 to 50 give 90 / 10 = 9.
    const int gained = stages == 0 ? 0 : stagesPassed * (finishRatio - prevChapterFinishRatio) / stages;
    return std::clamp(prevChapterFinishRatio + gained, 0, 100);
}

int ChapterRunChestGrade(bool isCurrentChapter, int stagesPassed, int stages) {
    constexpr float kGrades = 5;
    constexpr float kTopGrade = 4;
    if (!isCurrentChapter || stages <= 0) return 0;
    // Single precision, as the chest tables were tuned with it.
    const float perGrade = static_cast<float>(stages) / kGrades;
    // All stages passed make 5, held at 4; 7 of 20 make 1.75, cut to 1.
    return static_cast<int>(std::min(kTopGrade, static_cast<float>(stagesPassed) / perGrade));
}

}  // namespace zarn::ui
