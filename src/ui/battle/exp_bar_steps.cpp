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
        growth -= levelNeed - experience;
        experience = 0;
        ++level;
        steps.push_back({.fill = 1, .levelUp = true, .level = level});
    }
    return steps;
}

}  // namespace zarn::ui
