/*
 * Turns a gain of experience or rating into a list of bar moves, one for each level or chapter
 * crossed and a last partial one if growth is left below the next mark. Both Grow methods also
 * update the struct's own fields, so a second call goes on from where the first ended.
 */
#include "ui/battle/exp_bar_steps.h"

#include <algorithm>

namespace zarn::ui {

float ExpBarGrowth::Fill(int level, int experience, const std::function<int(int level)>& need) {
    return std::min(static_cast<float>(experience) / static_cast<float>(std::max(need(level), 1)), 1.0f);
}

std::vector<ExpBarStep> ExpBarGrowth::Grow(int growth, int maxLevel, const std::function<int(int level)>& need) {
    std::vector<ExpBarStep> steps;
    while (growth > 0 && level < maxLevel) {
        const int levelNeed = std::max(need(level), 1);
        if (experience + growth < levelNeed) {
            experience += growth;
            steps.push_back({.fill = static_cast<float>(experience) / static_cast<float>(levelNeed)});
            break;
        }
        // With 30 of 50 and a growth of 100, this takes 20 and leaves 80; if the next level needs
        // 200, the following step fills 0.4.
        growth -= levelNeed - experience;
        experience = 0;
        ++level;
        steps.push_back({.fill = 1, .levelUp = true, .level = level});
    }
    return steps;
}

float RatingBarGrowth::Fill(int chapter, int rating, const UnlockOf& unlockOf) {
    const std::optional<int> unlock = unlockOf(chapter + 1);
    if (!unlock) return 1;
    return std::min(static_cast<float>(rating) / static_cast<float>(std::max(*unlock, 1)), 1.0f);
}

std::vector<ExpBarStep> RatingBarGrowth::Grow(int growth, const UnlockOf& unlockOf) {
    std::vector<ExpBarStep> steps;
    // The mark is read again for each new chapter; without a next one the loop ends and the
    // remaining growth is dropped.
    for (std::optional<int> unlock = unlockOf(chapter + 1); growth > 0 && unlock; unlock = unlockOf(chapter + 1)) {
        const int need = std::max(*unlock, 1);
        if (rating + growth < need) {
            rating += growth;
            steps.push_back({.fill = static_cast<float>(rating) / static_cast<float>(need)});
            break;
        }
        // A rating already past the mark opens the chapter without taking any of the growth.
        growth -= std::max(need - rating, 0);
        rating = 0;
        ++chapter;
        steps.push_back({.fill = 1, .levelUp = true, .level = chapter});
    }
    return steps;
}

}  // namespace zarn::ui
