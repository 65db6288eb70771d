#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace zarn::ui::milestones {

enum class State { Taken, Available, Ahead };

/// The cards of the rewards window, as indexes into the table, and the one to centre.
struct Walk {
    std::vector<int> cards;
    int centred = 0;
};

/// The first available milestone, or else the first still ahead; none when every one is taken.
std::optional<int> Current(const std::vector<State>& states);

/// From the milestone before the current one on, stopping at the third that is not available after it.
Walk Cards(const std::vector<State>& states);

}  // namespace zarn::ui::milestones

namespace zarn::ui::chapters {

/// Every chapter up to the player's is open, and the next one once the player's is played through.
bool IsOpen(int chapter, int maxChapter, int maxProgress, int stagesOfMaxChapter);

}  // namespace zarn::ui::chapters
