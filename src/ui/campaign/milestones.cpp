/*
 * Picks which milestone cards the rewards window shows and which it centres, and tells whether a
 * chapter is open. These are pure functions of their arguments.
 */
#include "ui/campaign/milestones.h"

#include <algorithm>

namespace zarn::ui::milestones {

std::optional<int> Current(const std::vector<State>& states) {
    // An available milestone wins even over an earlier one still ahead: {Ahead, Available} gives
    // 1.
    for (const State wanted : {State::Available, State::Ahead}) {
        const auto found = std::ranges::find(states, wanted);
        if (found != states.end()) return static_cast<int>(found - states.begin());
    }
    return std::nullopt;
}

Walk Cards(const std::vector<State>& states) {
    Walk walk;
    const std::optional<int> current = Current(states);
    if (!current) return walk;
    const int start = *current > 0 ? *current - 1 : 0;
    int notAvailable = 0;
    for (int i = start; i < static_cast<int>(states.size()); ++i) {
        // For {Taken, Taken, Available, Ahead, Available, Ahead, Ahead} the current one is 2, so
        // the walk starts at 1, counts 3 and 5, and stops at 6: the cards are 1 to 5, with
        // position 1 centred.
        if (i > *current && states[i] != State::Available && ++notAvailable == 3) break;
        walk.cards.push_back(i);
    }
    walk.centred = *current > 0 ? 1 : 0;
    return walk;
}

}  // namespace zarn::ui::milestones

namespace zarn::ui::chapters {

bool IsOpen(int chapter, int maxChapter, int maxProgress, int stagesOfMaxChapter) {
    // With chapter 3 the highest and 10 stages in it, chapter 4 opens at progress 10, and chapter
    // 5 stays shut.
    return chapter <= maxChapter || (chapter == maxChapter + 1 && maxProgress >= stagesOfMaxChapter);
}

}  // namespace zarn::ui::chapters
