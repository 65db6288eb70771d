#pragma once

#include <string_view>
#include <vector>

#include "config/combat/loot_config.h"
#include "config/resources/ab_test_resource.h"
#include "config/resources/ability_resource.h"
#include "config/resources/currency_resource.h"
#include "config/resources/hero_resource.h"
#include "config/resources/item_property_resource.h"
#include "config/resources/progression_resources.h"
#include "config/resources/reward_resources.h"
#include "config/resources/scene_resources.h"

namespace zarn::config {

/// The rows of every table, as they were written. Each list is the asset "Tables/" + its outer name + ".json".
struct DataProvider {
    ZARN_RECORD(DataProvider);
    ZARN_FIELD(CurrenciesResources, std::vector<CurrencyResource>, Named<"Currencies">);
    ZARN_FIELD(SceneResources, std::vector<SceneResource>, Named<"Scenes">);
    ZARN_FIELD(ChapterResources, std::vector<ChapterResource>, Named<"Chapters">);
    ZARN_FIELD(EpisodeLevelResources, std::vector<EpisodeLevelResource>, Named<"EpisodeLevels">);
    ZARN_FIELD(LevelExpResources, std::vector<LevelExpResource>, Named<"LevelExp">);
    ZARN_FIELD(AdventureLevelExpResources, std::vector<AdventureLevelExpResource>, Named<"AdventureLevelExp">);
    ZARN_FIELD(BeltResources, std::vector<BeltResource>, Named<"Belts">);
    ZARN_FIELD(PotionResources, std::vector<PotionResource>, Named<"Potions">);
    ZARN_FIELD(RingResources, std::vector<RingResource>, Named<"Rings">);
    ZARN_FIELD(AmuletResources, std::vector<AmuletResource>, Named<"Amulets">);
    ZARN_FIELD(SocksResources, std::vector<SocksResource>, Named<"Socks">);
    ZARN_FIELD(TalentLevelResources, std::vector<TalentLevelResource>, Named<"TalentLevels">);
    ZARN_FIELD(TalentResources, std::vector<TalentResource>, Named<"Talents">);
    ZARN_FIELD(EquipmentLevelResources, std::vector<EquipmentLevelResource>, Named<"EquipmentLevels">);
    ZARN_FIELD(AbilityResources, std::vector<AbilityResource>, Named<"Abilities">);
    ZARN_FIELD(StageRewardResources, std::vector<StageRewardResource>, Named<"StageRewards">);
    ZARN_FIELD(PaymentResources, std::vector<PaymentResource>, Named<"Payments">);
    ZARN_FIELD(SpecialOfferResources, std::vector<SpecialOfferResource>, Named<"SpecialOffers">);
    ZARN_FIELD(PossibleDropResources, std::vector<PossibleDropResource>, Named<"PossibleDrop">);
    ZARN_FIELD(ChapterLootResources, std::vector<ChapterLootResource>, Named<"ChapterLoot">);
    ZARN_FIELD(FortuneWheelResources, std::vector<FortuneWheelResource>, Named<"FortuneWheels">);
    ZARN_FIELD(ABTestResources, std::vector<ABTestResource>, Named<"ABTests">);
    ZARN_FIELD(Heroes, std::vector<HeroResource>);
    ZARN_FIELD(DisassemblingResources, std::vector<DisassemblingResource>, Named<"Disassembling">);
    ZARN_FIELD(MerchantResources, std::vector<MerchantResource>, Named<"Merchants">);
    ZARN_FIELD(MerchantSlotResources, std::vector<MerchantSlotResource>, Named<"MerchantSlots">);
    ZARN_FIELD(SandboxSettingsResources, std::vector<SandboxSettingsResource>, Named<"SandboxSettings">);
    ZARN_FIELD(AdjustableRewardResources, std::vector<AdjustableRewardResource>, Named<"AdjustableRewards">);
    ZARN_FIELD(ItemProperties, std::vector<ItemPropertyResource>);
    ZARN_FIELD(ItemPropertiesPrice, std::vector<ItemPropertiesPriceResource>);
    ZARN_FIELD(RunLevelRewardResources, std::vector<RunLevelRewardResource>, Named<"RunLevelRewards">);
    ZARN_FIELD(ChestResources, std::vector<ChestResource>, Named<"Chests">);

    /// A fresh reading of the assets, on any thread.
    static DataProvider Shipped();
    /// The game's own, read at the first request. Main thread only.
    static DataProvider& Instance();

    /// A table with a bad row is logged and left as it was; a missing file throws. Disabled A/B tests are dropped.
    void LoadDataFromFiles();
    /// Replaces one table by a JSON array of rows. Throws for an unknown table or column, or a value of a wrong kind.
    void LoadTable(std::string_view worksheet, std::string_view json);

    /// The file name of one of this provider's lists.
    std::string_view WorksheetOf(const void* list) const;
};

}  // namespace zarn::config
