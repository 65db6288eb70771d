#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/combat/chapter_level.h"
#include "config/combat/stage_type.h"
#include "engine/core/component.h"

namespace zarn::config {

/// Factors on the monsters of one stage.
struct StageExtraParams {
    float damage = 1;
    float hp = 1;
};

/// Some stage numbers of a chapter, and the levels that can be played at them.
class BaseChapterStagesDef {
public:
    virtual ~BaseChapterStagesDef() = default;

    std::vector<std::shared_ptr<IChapterStageLevel>> levels;
    StageType stageType = StageType::Default;
    int height = 0;

    void AddLevelPrefab(Template prefab);
    bool IsMatchType(StageType type) const { return type == stageType; }
    bool IsMatchAnyType(std::initializer_list<StageType> types) const;

    virtual bool StageExists(int stage) const = 0;
    virtual bool IsRandomOrder() const { return true; }
    virtual StageExtraParams GetExtraParams(int stage) const = 0;
};

/// A run of consecutive stages.
class ChapterStagesDef final : public BaseChapterStagesDef {
public:
    int fromStage = 0;
    int toStage = 0;  ///< Included.
    float extraDamage = 1;
    float extraHp = 1;

    bool StageExists(int stage) const override { return fromStage <= stage && stage <= toStage; }
    StageExtraParams GetExtraParams(int) const override { return {extraDamage, extraHp}; }
    /// With copies of the levels.
    ChapterStagesDef Copy() const;
    std::string ToString() const;
};

class ChapterBossDef final : public BaseChapterStagesDef {
public:
    std::vector<int> stages;
    std::vector<float> extraDamage;  ///< By stage number from 1, not by place in `stages`.
    std::vector<float> extraHp;

    bool StageExists(int stage) const override;
    StageExtraParams GetExtraParams(int stage) const override;
    std::string ToString() const;
};

/// Stage 0 of a hero's first run.
class TutorialStagesDef final : public BaseChapterStagesDef {
public:
    int RequiredHeroId = 0;
    bool WasEmpty = false;  ///< The file gave no level, so the only one is the `TutorialHolder`'s.

    bool StageExists(int stage) const override { return stage == 0; }
    bool IsRandomOrder() const override { return false; }
    StageExtraParams GetExtraParams(int) const override { return {}; }
};

/// A chapter's stage layout, whether it comes from a file or from the scene.
class BaseChapterDef {
public:
    virtual ~BaseChapterDef() = default;

    int initialDamageBonusPc = 0;
    int initialHpBonusPc = 0;
    int initialCoinBonusPc = 0;
    int damageGrowthPc = 32;
    int hpGrowthPc = 25;
    int coinGrowthPc = 15;
    int xpGrowthPc = 15;
    int height = 0;
    std::vector<ChapterStagesDef> stageDefs;
    std::vector<TutorialStagesDef> tutorialDefs;
    std::optional<ChapterBossDef> bossDef;
    std::optional<ChapterBossDef> lastBossDef;

    bool StageExists(int stage) const { return GetChapterStagesDef(stage) != nullptr; }
    /// Regular stages win over boss stages. Null when no definition has the stage.
    const BaseChapterStagesDef* GetChapterStagesDef(int stage) const;
    /// The hero's own tutorial, else the first; null when there is none.
    const BaseChapterStagesDef* GetTutorialDef(int heroId) const;
};

using IChapterDef = BaseChapterDef;
using IChapterStagesDef = BaseChapterStagesDef;

struct JsonHpLevelRange {
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::map<JsonHpDifficulty, Range> values;

    std::string ToString() const;
};

/// A chapter read from "Configs/Chapters/" + its name + ".json".
class JsonChapterDef final : public BaseChapterDef {
public:
    int id = 0;
    std::string name;
    std::optional<JsonHpLevelRange> defaultHpLevelRange;
    std::optional<JsonHpLevelRange> eliteHpLevelRange;
    /// The chapters whose monsters and scenery this one may borrow; at first only itself.
    std::vector<std::string> randomizeCreatureChapters;
    std::vector<std::string> randomizeMeshChapters;

    /// Has its own regular levels and shares the others. The percentages are those of a new definition.
    JsonChapterDef Copy() const;
    std::string ToString() const;
};

/// The layout of a chapter scene that has no file.
class ChapterDef final : public Component, public BaseChapterDef {};

struct JsonChapterHelper {
    /// Throws for a bad record; a missing key's message is the key.
    static JsonChapterDef MakeChapterDef(const CfgRecord& rec);
};

}  // namespace zarn::config
