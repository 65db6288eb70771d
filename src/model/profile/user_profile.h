#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/resources/ab_test_resource.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "model/profile/character_params.h"
#include "model/profile/hero_params.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/scene_data.h"
#include "model/profile/talents_provider.h"
#include "protocol/profile/items.h"
#include "protocol/profile/purchase_counters.h"

namespace zarn::model {

/// The game's picture of the player. It is a plain model: whoever changes it also stores it and refreshes the windows.
/// Read the fields freely; where a method changes one, use it, since it keeps the field's rule. Main thread only.
class UserProfile : public Object, public ITalentsProvider {
public:
    /// Energy can be overspent by this much.
    static constexpr int kLowestEnergy = -20;

    int id = 0;  ///< 0 until the server has given one.
    std::string nickname;
    int16_t level = 0;
    int experience = 0;
    int coins = 0;
    int credits = 0;  ///< Crystals.
    int energy = 0;
    int64_t lastEnergyUpdateTime = 0;  ///< Server seconds.
    int rating = 0;
    int maxRating = 0;
    int currentChapter = 0;
    int chapterProgress = 0;  ///< Stages reached in the current chapter.
    std::set<int> stageRewardsTaken;

    int16_t talentUpgradeCount = 0;
    OrderedMap<protocol::TalentType, int16_t> talents;
    int16_t currentHeroId = 1;
    std::set<int16_t> unlockedSkins;
    /// One set for all heroes.
    protocol::EquipmentSlots equipments = protocol::EquipmentSlots(protocol::kEquipmentSlotCount);
    std::vector<protocol::EquipmentItem> backpack;
    bool inventoryHasBeenUnlocked = false;
    OrderedMap<protocol::CurrencyType, int> scrolls;
    OrderedMap<protocol::BonusType, int> bonuses;
    protocol::ChestSlots chests = protocol::ChestSlots(protocol::ChestItem::MaxSlots);
    std::vector<protocol::MerchantStructure> merchants;

    // Videos left today.
    int buyByAdEnergyAttempts = 0;
    int buyByAdCoinsAttempts = 0;
    int repeatChapterAwardAttempts = 0;
    int adsWheelAttempts = 0;

    // As in `AdsAndOffersStructure`.
    OrderedMap<std::string, int32_t> advertisingPurchases;
    OrderedMap<std::string, std::string> advertisingCountPurchases;
    OrderedMap<std::string, int32_t> offerPayments;

    std::vector<protocol::GuaranteedEpicAwardStatus> guaranteedEpicAwardStatus;
    int lastPaymentTime = 0;  ///< Server seconds; 0 for never.
    std::optional<config::ABTestGroup> abGroup;

    // Of the current hero, as of the last `RecalculateParameters`.
    CharacterParams charParams;
    HeroParams heroParams;

    SceneData sceneData{SceneData::MainMenuSceneId};

    std::string GetNameOrPlaceholder() const { return nickname.empty() ? PlaceholderName() : nickname; }
    static std::string GetNameOrPlaceholder(int64_t profileId, std::string_view name);
    std::string PlaceholderName() const;
    static std::string PlaceholderNameOffline();
    bool HasPlaceholderName() const;

    /// Keeps the low eight bits.
    void SetLevel(int value) { level = static_cast<uint8_t>(value); }
    void AddExperience(int delta);
    // Coins and rating stop at 0, as do crystals that are added to.
    void SetCoins(int value);
    void AddCoins(int delta);
    void SetCredits(int value) { credits = value; }
    void AddCredits(int delta);
    void SetEnergy(int value);
    void AddEnergy(int delta);
    bool IsBoostedEnergy() const;
    /// Raises `maxRating` with it.
    void SetRating(int value);
    void AddRating(int delta);
    /// Never lowers it.
    void IncreaseChapterProgress(int progress);

    /// Level 0 forgets the talent.
    void SetTalent(protocol::TalentType type, int talentLevel);
    int16_t GetTalentLevelByType(protocol::TalentType type) const override;
    int GetTalentUpgrade() const override { return talentUpgradeCount; }
    void IncreaseTalentUpgrade() { ++talentUpgradeCount; }

    bool HasHero(int heroId) const;
    void UnlockSkin(int heroId) { unlockedSkins.insert(static_cast<int16_t>(heroId)); }
    /// Logs an error and changes nothing when the hero is locked.
    void SetCurrentHero(int heroId);
    const config::HeroResource* GetHeroResource() const;
    /// The current hero's skin; empty when the table doesn't have the hero.
    std::string Skin() const;
    /// A copy of the equipment under the current hero's id; nothing when `heroId` is locked.
    OptionalHero GetHeroStructure(int heroId) const;
    OptionalHero GetCurrentHeroStructure() const { return GetHeroStructure(currentHeroId); }

    /// Also recalculates the parameters. An `INDEFINITE` item empties the slot, as no item does.
    void SetEquipmentItem(protocol::EquipmentType type, std::optional<protocol::EquipmentItem> item);
    /// Null for an empty slot.
    protocol::EquipmentItem* GetEquipmentItem(protocol::EquipmentType type);
    const protocol::EquipmentItem* GetEquipmentItem(protocol::EquipmentType type) const;
    const protocol::EquipmentItem* GetEquipmentItem(int heroId, protocol::EquipmentType type) const;
    /// Null also for a definition of another kind.
    template <class Resource = config::CurrencyResource>
    const Resource* GetEquipmentResource(protocol::EquipmentType type) const {
        return dynamic_cast<const Resource*>(HeroStructureEx::ResourceOf(GetEquipmentItem(type)));
    }
    void RecalculateParameters();

    void AddBackpack(protocol::EquipmentItem item) { backpack.push_back(std::move(item)); }
    /// The backpack, then what is worn.
    std::vector<protocol::EquipmentItem> AllObtainedItems() const;
    /// Searches what is worn or the backpack, as the reference says. `index` gets the item's place there, or -1.
    /// The pointer lasts until that list changes.
    protocol::EquipmentItem* GetItemByRef(const protocol::EquipmentRef& ref, int* index = nullptr);

    /// A count of 0 or less removes the stack.
    void SetScroll(protocol::CurrencyType type, int count);
    void SetScrolls(const std::vector<protocol::ScrollItem>& items);
    void AddScroll(protocol::CurrencyType type, int count);
    int GetScrollsCount(protocol::CurrencyType type) const;
    void AddBonus(protocol::BonusType type, int count);
    int GetBonusCount(protocol::BonusType type) const;

    /// Into the first free slot, whose number becomes its `index`; the chest as stored. With none free, nothing
    /// happens.
    const protocol::ChestItem* AddChest(protocol::ChestItem chest);
    bool HasFreeChestSlot() const;
    /// Null when there is none at that index.
    protocol::MerchantStructure* GetMerchant(int index);
    void RemoveMerchant(const protocol::MerchantStructure& merchant);

    /// Nothing empties the three maps.
    void SetAdsAndOffers(const std::optional<protocol::AdsAndOffersStructure>& counters);
    /// Players who have paid see no interstitials.
    bool IsInterstitialAvailable() const { return lastPaymentTime == 0; }
    int GetGuaranteedEpicAwardCountsLeft(std::string_view namePayment) const;
    bool IsInABGroup(std::string_view testName, std::string_view groupName) const;
};

}  // namespace zarn::model
