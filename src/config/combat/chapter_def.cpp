/*
 * Answers which definition covers a given stage of a chapter and which damage and health factors
 * apply there. A chapter asks its regular definitions first, then its boss definitions, each of
 * which decides for itself whether it has the stage. Tutorials are looked up separately, by hero.
 * The rest copies definitions so that regular levels can be changed independently, and renders
 * them as text.
 */
#include "config/combat/chapter_def.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::config {

void BaseChapterStagesDef::AddLevelPrefab(Template prefab) {
    levels.push_back(std::make_shared<ObsoleteChapterStageLevel>(std::move(prefab)));
}

bool BaseChapterStagesDef::IsMatchAnyType(std::initializer_list<StageType> types) const {
    return std::ranges::count(types, stageType) > 0;
}

// Copying the object duplicates only the shared pointers, so each level is then replaced by its
// own copy. Without the loop, a change to a copied level would show in the source too.
ChapterStagesDef ChapterStagesDef::Copy() const {
    ChapterStagesDef copy = *this;
    for (auto& level : copy.levels) level = level->Copy();
    return copy;
}

std::string ChapterStagesDef::ToString() const {
    return Format("{{stageType={0}, fromStage={1}, toStage={2}, extraDamage={3}, extraHp={4}, levels=[{5}]}}",
                  stageType, fromStage, toStage, extraDamage, extraHp, Join(levels, ", "));
}

bool ChapterBossDef::StageExists(int stage) const {
    return std::ranges::count(stages, stage) > 0;
}

StageExtraParams ChapterBossDef::GetExtraParams(int stage) const {
    // Checked before the subtraction, since stage 0 would wrap round to a huge index.
    if (stage < 1) throw Error(Format("There is no boss stage {0}", stage));
    const size_t index = stage - 1;
    // Both lists must reach the stage, or both factors stay 1. With extraDamage {1.5, 2} and
    // extraHp {3}, stage 1 gives 1.5 and 3, but stage 2 gives 1 and 1.
    if (index >= std::min(extraDamage.size(), extraHp.size())) return {};
    return {extraDamage[index], extraHp[index]};
}

std::string ChapterBossDef::ToString() const {
    return Format("{{stages=[{0}], extraDamage=[{1}], extraHp=[{2}]}}", Join(stages, ", "), Join(extraDamage, ", "),
                  Join(extraHp, ", "));
}

// Where ranges overlap, the earliest definition in the list wins. The pointer leads into this
// chapter, so changing `stageDefs` or a boss definition can invalidate it.
const BaseChapterStagesDef* BaseChapterDef::GetChapterStagesDef(int stage) const {
    for (const ChapterStagesDef& def : stageDefs) {
        if (def.StageExists(stage)) return &def;
    }
    if (bossDef && bossDef->StageExists(stage)) return &*bossDef;
    if (lastBossDef && lastBossDef->StageExists(stage)) return &*lastBossDef;
    return nullptr;
}

const BaseChapterStagesDef* BaseChapterDef::GetTutorialDef(int heroId) const {
    if (tutorialDefs.empty()) return nullptr;
    const auto own = std::ranges::find(tutorialDefs, heroId, &TutorialStagesDef::RequiredHeroId);
    return own == tutorialDefs.end() ? &tutorialDefs.front() : &*own;
}

std::string JsonHpLevelRange::ToString() const {
    std::vector<std::string> parts;
    for (const auto& [difficulty, range] : values)
        parts.push_back(Format("{0} ({1}, {2})", difficulty, range.min, range.max));
    return Join(parts, " ");
}

// Fields are copied by name, so one added to the class keeps its default here until it is listed.
// For example, a source with damageGrowthPc 50 yields a copy with 32.
JsonChapterDef JsonChapterDef::Copy() const {
    JsonChapterDef copy;
    copy.id = id;
    copy.name = name;
    copy.height = height;
    copy.tutorialDefs = tutorialDefs;
    copy.bossDef = bossDef;
    copy.lastBossDef = lastBossDef;
    copy.defaultHpLevelRange = defaultHpLevelRange;
    copy.eliteHpLevelRange = eliteHpLevelRange;
    copy.randomizeCreatureChapters = randomizeCreatureChapters;
    copy.randomizeMeshChapters = randomizeMeshChapters;
    // Copying the whole vector, as is done for the tutorials, would leave the levels shared.
    for (const ChapterStagesDef& def : stageDefs) copy.stageDefs.push_back(def.Copy());
    return copy;
}

std::string JsonChapterDef::ToString() const {
    return Format(
        "{{name={0}, initialDamageBonusPc={1}, initialHpBonusPc={2}, initialCoinBonusPc={3}, damageGrowthPc={4}, "
        "hpGrowthPc={5}, coinGrowthPc={6}, xpGrowthPc={7}, bossDef={8}, lastBossDef={9}, stageDefs=[{10}]}}",
        name, initialDamageBonusPc, initialHpBonusPc, initialCoinBonusPc, damageGrowthPc, hpGrowthPc, coinGrowthPc,
        xpGrowthPc, bossDef, lastBossDef, Join(stageDefs, ", "));
}

}  // namespace zarn::config
