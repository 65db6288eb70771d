#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/resources/data_provider.h"
#include "engine/core/object.h"

namespace zarn::config {

/// Answers every question about the tables. The game's is in the registry and is patched by each handshake; the local
/// server makes its own. An instance depends on nothing global, and its const methods suit any number of threads.
///
/// Rows keep their addresses and lists are in table order. A lookup that returns a pointer gives null for no row.
class ResourceManager : public Object {
public:
    using CategoryFactors = std::optional<OrderedMap<int32_t, float>>;

    /// Takes its own copy of the rows; call it once. With the names of the sprites, it also checks every item's icon.
    /// A bad row is logged with its table and number, and throws.
    void Initialize(DataProvider tables, const std::optional<std::vector<std::string>>& sprites = std::nullopt);
    bool IsInitialized() const { return initialized_; }
    /// Whole tables, with the rows' derived fields filled in.
    const DataProvider& Tables() const { return tables_; }

    /// An id that no table has gives a stand-in, with a warning the first time.
    const CurrencyResource& GetCurrencyResource(protocol::CurrencyType type) const;
    const CurrencyResource& GetCurrencyResource(int16_t id) const;
    /// Null instead of a stand-in.
    const CurrencyResource* FindCurrencyResource(protocol::CurrencyType type) const;
    const CurrencyResource* GetCurrencyResource(std::string_view family, protocol::ResourceRarity rarity) const;
    std::vector<const CurrencyResource*> GetCurrencyResources(const std::vector<int16_t>& ids) const;
    std::vector<const CurrencyResource*> FindCurrencies(
        const std::function<bool(const CurrencyResource&)>& matches) const;
    std::vector<const CurrencyResource*> FindEquipmentByRarity(protocol::ResourceRarity rarity) const;
    bool CanEquip(protocol::CurrencyType type, int heroId) const { return GetCurrencyResource(type).CanEquip(heroId); }

    std::vector<const ItemPropertyResource*> GetPossibleItemProperties(protocol::CurrencyType item) const;
    const ItemPropertyResource* GetItemPropertyResource(int id) const;
    const ItemPropertiesPriceResource* GetItemPropertyPriceResource(protocol::ResourceRarity rarity) const;
    const EquipmentLevelResource* GetEquipmentLevelResource(int level) const;
    bool IsDisassemblingEnabled() const { return !disassembleConfig.empty(); }
    const protocol::DisassemblingResource* GetDisassemblingResource(protocol::ResourceRarity rarity) const;

    const LevelExpResource* GetExpResource(int level) const;
    /// 0 for a level that has no row.
    int GetExperience(int level) const;
    int GetAdventureExperience(int level) const;
    int GetMaxProfileLvl() const;
    const TalentResource* GetTalentResource(protocol::TalentType type) const;
    const TalentLevelResource* GetTalentLevelResource(int level) const;
    const AbilityResource* GetAbility(AbilityType type) const;
    const std::vector<AbilityResource>& GetAbilities() const { return tables_.AbilityResources; }
    const HeroResource* GetHeroResource(int id) const;
    const std::vector<HeroResource>& GetHeroes() const { return tables_.Heroes; }

    const std::vector<SceneResource>& GetScenes() const { return tables_.SceneResources; }
    // These two throw for an unknown id.
    const SceneResource& GetSceneById(int id) const;
    const ChapterResource& GetChapterById(int id) const;
    const SceneResource* GetEpisodeSceneByNumber(int number) const;
    const ChapterResource* GetChapterSceneByNumber(int number) const;
    /// Also takes a course's old name.
    const EpisodeLevelResource* GetEpisodeLevel(std::string_view sceneName) const;
    const std::vector<EpisodeLevelResource>& GetEpisodeLevels() const { return tables_.EpisodeLevelResources; }
    /// The row furthest into the chapter that the progress has reached. It lasts until the next handshake.
    const SandboxSettingsResource* GetSandboxSettings(int chapter, int stageProgress) const;

    const std::vector<StageRewardResource>& GetStageRewardResources() const { return tables_.StageRewardResources; }
    const StageRewardResource* GetStageRewardResource(int id) const;
    /// The row of that place, else the round's first row with that outcome. It lasts until the next handshake.
    const RunLevelRewardResource* GetRunLevelRewards(int runLevel, bool isVictory, int place) const;
    const std::vector<ChestResource>& GetChestResources() const { return tables_.ChestResources; }
    const ChestResource* GetChestResource(int id) const;
    std::vector<FortuneWheelResource> GetFortuneWheelResourcesByType(protocol::FortuneWheelType type) const;

    const std::vector<PaymentResource*>& GetPaymentResources() const { return payments_; }
    PaymentResource* GetPaymentResource(std::string_view paymentKey);
    const PaymentResource* GetPaymentResource(std::string_view paymentKey) const;

    /// Throws for an unknown key.
    const PossibleDropResource& GetPossibleDrop(std::string_view dropKey) const;
    const ChapterLootResource* GetLootByChapterAndUserLevel(int chapterNumber, int playerLevel) const;
    /// Also logs an error when there is none.
    const ChapterLootConfig* GetLootConfig(int chapterNumber, int playerLevel) const;
    /// Scales a category's chance to drop; 1 when it has no factor.
    float GetCurrencyCategoryFactor(CurrencyCategory category) const;

    /// The name itself, or an empty text with a warning when there is no such sprite.
    std::string GetSprite(std::string_view name) const;
    /// Reads "COINS:100; BELT_SCROLL:3". Bad parts are logged and skipped; a count that is no integer throws.
    protocol::Awards ParseAwards(std::string_view text) const;

    // What a handshake does, in this order. An empty list changes nothing.
    std::vector<protocol::DisassemblingResource> disassembleConfig;
    void InitPaymentsDiffResources(const std::vector<protocol::PaymentStructure>& paymentsDiff);
    /// A bad row is reported, and the earlier rewards stay.
    void UpdateDropParamsFromServer(const std::vector<protocol::RunLevelRewardResource>& roundRewardsConfig,
                                    const CategoryFactors& factors);
    void UpdateDifficultyParamsFromServer(const std::vector<protocol::SceneStructure>& scenes,
                                          const std::vector<SandboxSettingsResource>& sandboxSettings,
                                          const CategoryFactors& factors);
    void ParseLevelsIndexList();

private:
    class Loader;

    void ReplaceFactors(const CategoryFactors& factors);

    DataProvider tables_;
    std::optional<std::set<std::string, std::less<>>> guiSpriteSheet_;
    std::vector<const CurrencyResource*> currencies_;
    std::map<int16_t, const CurrencyResource*> currencyById_;
    std::vector<PaymentResource*> payments_;
    std::map<std::string, PaymentResource*, std::less<>> paymentByKey_;
    std::map<CurrencyCategory, float> currencyCategoryFactors_;
    bool initialized_ = false;

    mutable std::mutex unknownMutex_;
    mutable std::map<int16_t, UnknownCurrencyResource> unknownCurrencies_;
};

}  // namespace zarn::config
