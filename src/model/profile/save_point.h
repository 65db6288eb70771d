#pragma once

#include "foundation/record/fields.h"
#include "model/profile/scene_data.h"

namespace zarn::model {

struct SavePointHeader {
    ZARN_RECORD(SavePointHeader);
};

/// The stored form of an unfinished chapter. Its members are those of files already on players' phones.
struct SavePoint {
    ZARN_RECORD(SavePoint);
    ZARN_FIELD(sceneId, int16_t);
    ZARN_FIELD(isTutorialRun, bool);
    ZARN_FIELD(hero, std::optional<protocol::HeroStructure>);
    ZARN_FIELD(startTimePoint, int);
    ZARN_FIELD(generatedEquipmentDrop, config::DropLayout::ByStage<protocol::EquipmentItem>);
    ZARN_FIELD(generatedScrollDrop, config::DropLayout::ByStage<protocol::ScrollItem>);
    ZARN_FIELD(stageProgress, int);
    ZARN_FIELD(passedLevelsId, std::vector<int16_t>);
    ZARN_FIELD(passedPrefabs, std::vector<int>);
    ZARN_FIELD(currentHp, int);
    ZARN_FIELD(currentCharge, int);
    ZARN_FIELD(coins, float);
    ZARN_FIELD(experience, float);
    ZARN_FIELD(abilities, std::vector<config::AbilityType>);
    /// -1 in the files of versions that did not count them.
    ZARN_FIELD(abilityPicks, int, Default<-1>);
    ZARN_FIELD(scrollLoot, std::vector<protocol::ChapterRunScroll>);
    ZARN_FIELD(bonusLoot, std::vector<protocol::ChapterRunBonusDrop>);
    ZARN_FIELD(equipmentLoot, std::vector<protocol::ChapterRunDrop>);
    ZARN_FIELD(wastedLives, int);
    ZARN_FIELD(purchasedLives, int);
    ZARN_FIELD(lastChanceUsed, bool);
    /// The run's own set, not a copy.
    ZARN_FIELD(metMerchants, std::shared_ptr<MerchantSet>);
    ZARN_FIELD(stageTypes, std::vector<config::StageType>);

    SavePoint() : metMerchants(std::make_shared<MerchantSet>()) {}
    /// Takes the hit points and the charge that the run carries; with a live hero, overwrite them with its own.
    explicit SavePoint(const SceneData& run);

    /// `fallbackHero` plays on when none was saved.
    SceneData ToSceneData(const std::optional<protocol::HeroStructure>& fallbackHero) const;
};

}  // namespace zarn::model
