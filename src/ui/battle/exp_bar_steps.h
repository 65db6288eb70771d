#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace zarn::ui {

/// One move of an experience bar: to `fill` (0 to 1 of its width), then, when `levelUp`, a punch to `level` and an
/// empty bar.
struct ExpBarStep {
    float fill = 0;
    bool levelUp = false;
    int level = 0;

    bool operator==(const ExpBarStep&) const = default;
};

/// Where an experience bar stands and how it grows: a full bar for every level crossed, then a partial one. Growth
/// stops at the top level.
struct ExpBarGrowth {
    int level = 1;
    int experience = 0;

    /// `need(level)` is the experience of that level; one of 0 or less counts as 1, so that a gap in the table can
    /// never stop the bar dividing.
    std::vector<ExpBarStep> Grow(int growth, int maxLevel, const std::function<int(int level)>& need);
    /// The share of the bar that `experience` fills at `level`, at most 1.
    static float Fill(int level, int experience, const std::function<int(int level)>& need);
};

/// Where a race's rating bar stands and how it grows: full at the rating that opens the next chapter, when a step
/// crosses it into that chapter (`level` is then the new chapter's number), and full for good without a next chapter.
struct RatingBarGrowth {
    /// The rating that opens a chapter, by its number; empty for a chapter that does not exist.
    using UnlockOf = std::function<std::optional<int>(int chapterNumber)>;

    int chapter = 1;
    int rating = 0;

    std::vector<ExpBarStep> Grow(int growth, const UnlockOf& unlockOf);
    static float Fill(int chapter, int rating, const UnlockOf& unlockOf);
};

}  // namespace zarn::ui
