/*
 * Records loot picked up in a run, sums it up by kind, and derives from the progress and pick
 * counters which picks and drops are due.
 */
#include "model/profile/scene_data.h"

#include "engine/core/math.h"

namespace zarn::model {

using namespace protocol;

void SceneData::AddScrolls(int stage, CurrencyType type, int count) {
    // A count of zero or less adds no record.
    for (int i = 0; i < count; ++i) {
        scrolls.push_back({.stage = static_cast<int16_t>(stage), .currency = CurrencyTypeX::Id(type)});
    }
}

void SceneData::AddBonuses(int stage, BonusType type, int count) {
    for (int i = 0; i < count; ++i) {
        bonuses.push_back({.stage = static_cast<int16_t>(stage), .bonusType = static_cast<int16_t>(type)});
    }
}

void SceneData::AddItem(int stage, CurrencyType type, int level) {
    items.push_back({.stage = static_cast<int16_t>(stage),
                     .currency = CurrencyTypeX::Id(type),
                     .level = static_cast<int16_t>(level)});
}

OrderedMap<CurrencyType, int> SceneData::GetScrollSummary() const {
    OrderedMap<CurrencyType, int> counts;
    for (const ChapterRunScroll& scroll : scrolls) ++counts[static_cast<CurrencyType>(scroll.currency)];
    return counts;
}

OrderedMap<BonusType, int> SceneData::GetBonusSummary() const {
    OrderedMap<BonusType, int> counts;
    for (const ChapterRunBonusDrop& bonus : bonuses) ++counts[static_cast<BonusType>(bonus.bonusType)];
    // The check comes before the lookup because indexing creates the entry, and a summary without
    // keys would then list them with a count of 0.
    if (roundChestKeys > 0) {
        int& keys = counts[BonusType::GOLD_CHEST_KEY];
        keys = SaturatingAdd(keys, roundChestKeys);
    }
    return counts;
}

bool SceneData::OwesOpeningPick() const {
    // Files of older versions counted no picks: there, a first stage without abilities tells.
    return AtDraskelMode() && !isTutorialRun && stageProgress == 0 && abilities.empty() && abilityPicks <= 0;
}

int SceneData::LevelUpPicks() const {
    // Covers both 0 and the -1 of files that didn't count picks.
    if (abilityPicks <= 0) return 0;
    // Nothing can come before the pick of the start, which opens as the chapter does.
    return isTutorialRun ? abilityPicks : abilityPicks - 1;
}

const config::DropLayout::Items& SceneData::GetPredefinedDropForCurStage(bool isStartingLevel) const {
    // `stageProgress` counts completed stages, so after two of them the drops are those of stage
    // 3.
    return isStartingLevel ? config::DropLayout::NoItems : dropLayout.GetDropByStage(stageProgress + 1);
}

}  // namespace zarn::model
