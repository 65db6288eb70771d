#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/resources/scene_resources.h"

namespace zarn::config {

/// A percentage that steps up as a run goes on.
struct ChapterParamsRec {
    /// A tenth of a definition's value at least: at -100 a monster would have no health and an attack would never
    /// come round, and below it coins would be taken away. A hundredfold at most.
    static constexpr int kLeastPercent = -90;
    static constexpr int kMostPercent = 10000;

    std::string name;
    int initial = 0;
    int growth = 0;
    std::vector<int> growthLevels;  ///< Ascending: the stage progress from which each step counts.

    /// Within the least and the most percentages.
    int GetValue(int progress) const;
    void AddInitialValue(int delta);
    /// Whether some progress would take the value past either end, before `GetValue` stops it there.
    bool LeavesRange() const;
    std::string ToString() const { return name; }
};

/// How a chapter's monsters and coins differ from their definitions.
struct ChapterParams {
    ChapterParamsRec enemyHp;
    ChapterParamsRec enemyDamage;
    ChapterParamsRec enemyAttackSpeed;
    ChapterParamsRec enemyMissileSpeed;
    ChapterParamsRec coinDrop;

    static ChapterParams FromSceneResource(const ChapterResource& res);
    /// Gentle numbers for a chapter scene that was opened directly.
    static ChapterParams Standalone();
    /// Reads `{"initial": 0, "growth": 10, "growthLevels": "3, 6"}`. An empty text gives zeroes.
    static ChapterParamsRec ParseRec(std::string id, std::string_view json);

    /// Null changes nothing.
    void ApplySettings(const SandboxSettingsResource* settings);
    /// The first of the five that `LeavesRange`, or null.
    const ChapterParamsRec* FindOutOfRange() const;
};

}  // namespace zarn::config
