/*
 * Answers lookups in the loaded tables and applies the changes that the server sends at the
 * handshake. Items and products are found through indexes, the other tables by a linear search.
 * Depending on the method, a missing row gives null, a neutral value, a placeholder or an
 * exception. Results are mostly pointers or references into the tables, so they last only until an
 * update replaces those rows. Updates to products and chapters write into the existing row and put
 * a saved copy back when the new values can't be used. Updates to run rewards and sandbox settings
 * replace the whole table.
 */
#include "config/resources/resource_manager.h"

#include <algorithm>

#include "config/combat/chapter_params.h"
#include "engine/core/console.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::config {

using protocol::AwardKindEnum;
using protocol::CurrencyType;
using protocol::CurrencyTypeX;
using protocol::ResourceRarity;

namespace {

// Apart from the items and the products, no table has more than a hundred or so rows, so they are simply searched.
template <class Rows, class Key, class Column>
auto* FindRow(Rows&& rows, const Key& key, Column column) {
    // The first match wins. The pointer goes into the container itself, so a mutable table gives a
    // row that can be changed in place.
    const auto found = std::ranges::find(rows, key, column);
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

template <class Row>
const Row& RowById(const std::vector<Row>& rows, int id, std::string_view what) {
    // The id column belongs to PlaceResource, so Row has to derive from it, as scenes and chapters
    // do.
    const Row* row = FindRow(rows, id, &PlaceResource::id);
    if (!row) throw Error(Format("There is no {0} with id {1}", what, id));
    return *row;
}

/// Among the rows of a chapter, the first with the highest threshold that `reached` meets.
template <class Row>
const Row* FindFurthest(const std::vector<Row>& rows, int Row::* chapterColumn, int chapter, int Row::* threshold,
                        int reached) {
    const Row* best = nullptr;
    for (const Row& row : rows) {
        // With thresholds 0, 5 and 10 and 7 reached, the row of 10 is skipped and 5 beats 0. The
        // rows need no sorting.
        if (row.*chapterColumn != chapter || row.*threshold > reached) continue;
        // The comparison is strict, so of two rows with the same threshold the earlier one stays.
        if (!best || row.*threshold > best->*threshold) best = &row;
    }
    return best;
}

// The kinds that an award text may name directly. SCROLL and EQUIPMENT aren't among them, because
// ParseAwards derives those from an item's name and needs the item's id.
bool IsPlainAward(AwardKindEnum kind) {
    using enum AwardKindEnum;
    constexpr AwardKindEnum kPlain[] = {CREDITS,        COINS,          ENERGY,     LIFE,
                                        GOLD_CHEST_KEY, EPIC_CHEST_KEY, EXPERIENCE, EQUIP_REROLL_RUNE};
    return std::ranges::count(kPlain, kind) > 0;
}

}  // namespace

const CurrencyResource& ResourceManager::GetCurrencyResource(CurrencyType type) const {
    // Known items are returned without taking the lock, which guards only the placeholders made
    // below.
    if (const CurrencyResource* known = FindCurrencyResource(type)) return *known;
    const int16_t id = CurrencyTypeX::Id(type);
    std::unique_lock lock(unknownMutex_);
    // Threads that ask for the same unknown id share one placeholder. The entry is still used
    // after the unlock, so the container must keep its iterators and references valid when others
    // are inserted.
    const auto [entry, isNew] = unknownCurrencies_.try_emplace(id, id);
    lock.unlock();
    // Only the call that inserted the placeholder warns, and it does so after the lock is
    // released.
    if (isNew) MobileLogger::logWarning(Format("Created unknown currency resource {0}", id), true);
    return entry->second;
}

const CurrencyResource& ResourceManager::GetCurrencyResource(int16_t id) const {
    return GetCurrencyResource(static_cast<CurrencyType>(id));
}

const CurrencyResource* ResourceManager::FindCurrencyResource(CurrencyType type) const {
    const auto found = currencyById_.find(CurrencyTypeX::Id(type));
    return found == currencyById_.end() ? nullptr : found->second;
}

const CurrencyResource* ResourceManager::GetCurrencyResource(std::string_view family, ResourceRarity rarity) const {
    // Goes through FindCurrencies, so disabled items are left out. Of several matches, the first
    // in load order is taken.
    const auto found = FindCurrencies([&](const auto& item) { return item.family == family && item.rarity == rarity; });
    return found.empty() ? nullptr : found.front();
}

std::vector<const CurrencyResource*> ResourceManager::GetCurrencyResources(const std::vector<int16_t>& ids) const {
    std::vector<const CurrencyResource*> found;
    // Keeps the order and the duplicates of the ids. An id without a row adds a placeholder, so
    // the result is as long as the input.
    for (const int16_t id : ids) found.push_back(&GetCurrencyResource(id));
    return found;
}

std::vector<const CurrencyResource*> ResourceManager::FindCurrencies(
    const std::function<bool(const CurrencyResource&)>& matches) const {
    std::vector<const CurrencyResource*> found;
    for (const CurrencyResource* item : currencies_) {
        // The enabled check comes first, so the predicate isn't called for disabled items.
        if (CurrencyTypeX::IsEnabled(item->type) && matches(*item)) found.push_back(item);
    }
    return found;
}

std::vector<const CurrencyResource*> ResourceManager::FindEquipmentByRarity(ResourceRarity rarity) const {
    return FindCurrencies([&](const auto& item) { return !item.IsScroll() && item.rarity == rarity; });
}

std::vector<const ItemPropertyResource*> ResourceManager::GetPossibleItemProperties(CurrencyType item) const {
    const CurrencyResource& resource = GetCurrencyResource(item);
    std::vector<const ItemPropertyResource*> possible;
    for (const ItemPropertyResource& property : tables_.ItemProperties) {
        const bool fitsSlot = std::ranges::count(property.slotCategories, resource.inventoryType) > 0;
        // An empty range means that the property isn't available at this rarity. The slot and the
        // hero have to fit as well.
        const bool fitsRarity = !property.GetRangeByRarity(resource.rarity).empty();
        if (fitsSlot && fitsRarity && property.IsMatchHero(resource.heroId)) possible.push_back(&property);
    }
    return possible;
}

const ItemPropertyResource* ResourceManager::GetItemPropertyResource(int id) const {
    return FindRow(tables_.ItemProperties, id, &ItemPropertyResource::id);
}

const ItemPropertiesPriceResource* ResourceManager::GetItemPropertyPriceResource(ResourceRarity rarity) const {
    return FindRow(tables_.ItemPropertiesPrice, rarity, &ItemPropertiesPriceResource::rarity);
}

const EquipmentLevelResource* ResourceManager::GetEquipmentLevelResource(int level) const {
    return FindRow(tables_.EquipmentLevelResources, level, &EquipmentLevelResource::level);
}

const protocol::DisassemblingResource* ResourceManager::GetDisassemblingResource(ResourceRarity rarity) const {
    // This list is separate from the resource tables, so Initialize neither fills nor checks it.
    return FindRow(disassembleConfig, rarity, &protocol::DisassemblingResource::rarity);
}

const LevelExpResource* ResourceManager::GetExpResource(int level) const {
    return FindRow(tables_.LevelExpResources, level, &LevelExpResource::level);
}

int ResourceManager::GetExperience(int level) const {
    const LevelExpResource* row = GetExpResource(level);
    // A missing level reads as 0, just like the last level. Callers that must tell them apart
    // should use GetExpResource.
    return row ? row->experience : 0;
}

int ResourceManager::GetAdventureExperience(int level) const {
    const LevelExpResource* row = FindRow(tables_.AdventureLevelExpResources, level, &LevelExpResource::level);
    return row ? row->experience : 0;
}

int ResourceManager::GetMaxProfileLvl() const {
    // Takes the highest level instead of the last row, so the order of the table doesn't matter.
    // An empty table gives 0.
    int highest = 0;
    for (const LevelExpResource& row : tables_.LevelExpResources) highest = std::max(highest, row.level);
    return highest;
}

const TalentResource* ResourceManager::GetTalentResource(protocol::TalentType type) const {
    return FindRow(tables_.TalentResources, protocol::TalentTypeX::Id(type), &TalentResource::id);
}

const TalentLevelResource* ResourceManager::GetTalentLevelResource(int level) const {
    return FindRow(tables_.TalentLevelResources, level, &TalentLevelResource::level);
}

const AbilityResource* ResourceManager::GetAbility(AbilityType type) const {
    return FindRow(tables_.AbilityResources, static_cast<int>(type), &AbilityResource::id);
}

const HeroResource* ResourceManager::GetHeroResource(int id) const {
    return FindRow(tables_.Heroes, id, &HeroResource::id);
}

const SceneResource& ResourceManager::GetSceneById(int id) const {
    return RowById(tables_.SceneResources, id, "scene");
}

const ChapterResource& ResourceManager::GetChapterById(int id) const {
    return RowById(tables_.ChapterResources, id, "chapter");
}

const SceneResource* ResourceManager::GetEpisodeSceneByNumber(int number) const {
    // Searches by chapter number, while the loader checks only ids for duplicates. If two scenes
    // share a number, the first is returned.
    return FindRow(tables_.SceneResources, number, &PlaceResource::chapterNumber);
}

const ChapterResource* ResourceManager::GetChapterSceneByNumber(int number) const {
    return FindRow(tables_.ChapterResources, number, &PlaceResource::chapterNumber);
}

const EpisodeLevelResource* ResourceManager::GetEpisodeLevel(std::string_view sceneName) const {
    // The name is converted before the search, so the table has to hold names in the form that
    // GetLevelNewName returns.
    const std::string name = GetLevelNewName(sceneName);
    const EpisodeLevelResource* last = nullptr;
    for (const EpisodeLevelResource& level : tables_.EpisodeLevelResources) {
        // The loop runs on after a match, so the last row with the name wins, unlike in FindRow.
        if (level.sceneName == name) last = &level;
    }
    return last;
}

const SandboxSettingsResource* ResourceManager::GetSandboxSettings(int chapter, int stageProgress) const {
    using Row = SandboxSettingsResource;
    // Gives null when the chapter has no row or when all its rows start at a later stage.
    return FindFurthest(tables_.SandboxSettingsResources, &Row::chapter, chapter, &Row::sinceStageProgress,
                        stageProgress);
}

const StageRewardResource* ResourceManager::GetStageRewardResource(int id) const {
    return FindRow(tables_.StageRewardResources, id, &StageRewardResource::id);
}

const RunLevelRewardResource* ResourceManager::GetRunLevelRewards(int runLevel, bool isVictory, int place) const {
    const RunLevelRewardResource* sameOutcome = nullptr;
    for (const RunLevelRewardResource& row : tables_.RunLevelRewardResources) {
        if (row.runLevel != runLevel) continue;
        // An exact place beats everything else, even when an earlier row already matched the
        // outcome.
        if (row.place == place) return &row;
        // This is the fallback for a place without its own row. If there are rows for places 1 and
        // 2 only, place 7 gets the first row with the same outcome, or null if there is none.
        if (!sameOutcome && row.IsVictory() == isVictory) sameOutcome = &row;
    }
    return sameOutcome;
}

const ChestResource* ResourceManager::GetChestResource(int id) const {
    return FindRow(tables_.ChestResources, id, &ChestResource::id);
}

std::vector<FortuneWheelResource> ResourceManager::GetFortuneWheelResourcesByType(
    protocol::FortuneWheelType type) const {
    // The sectors are copied, so the caller may change them without touching the table.
    std::vector<FortuneWheelResource> sectors = tables_.FortuneWheelResources;
    std::erase_if(sectors, [&](const FortuneWheelResource& sector) { return sector.type != type; });
    return sectors;
}

PaymentResource* ResourceManager::GetPaymentResource(std::string_view paymentKey) {
    // as_const picks the const overload, and without it this method would call itself. Casting
    // const away is valid here, because this overload runs only on a manager that isn't const.
    return const_cast<PaymentResource*>(std::as_const(*this).GetPaymentResource(paymentKey));
}

const PaymentResource* ResourceManager::GetPaymentResource(std::string_view paymentKey) const {
    const auto found = paymentByKey_.find(paymentKey);
    return found == paymentByKey_.end() ? nullptr : found->second;
}

const PossibleDropResource& ResourceManager::GetPossibleDrop(std::string_view dropKey) const {
    // The match is exact. Keys were trimmed during loading, so a key with blanks around it isn't
    // found.
    const PossibleDropResource* row = FindRow(tables_.PossibleDropResources, dropKey, &PossibleDropResource::dropKey);
    if (!row) throw Error(Format("No possible drop with given key (dropKey: '{0}')", dropKey));
    return *row;
}

const ChapterLootResource* ResourceManager::GetLootByChapterAndUserLevel(int chapterNumber, int playerLevel) const {
    using Row = ChapterLootResource;
    return FindFurthest(tables_.ChapterLootResources, &Row::chapterNumber, chapterNumber, &Row::minPlayerLevel,
                        playerLevel);
}

const ChapterLootConfig* ResourceManager::GetLootConfig(int chapterNumber, int playerLevel) const {
    // The config lies inside the table row, so the pointer lives no longer than that row.
    if (const ChapterLootResource* row = GetLootByChapterAndUserLevel(chapterNumber, playerLevel))
        return &row->lootConfig;
    Console::LogError(Format("Couldn't find drop config for chapter {0} and level {1}!", chapterNumber, playerLevel));
    return nullptr;
}

float ResourceManager::GetCurrencyCategoryFactor(CurrencyCategory category) const {
    const auto found = currencyCategoryFactors_.find(category);
    // A category without an entry gets the neutral factor 1.
    return found == currencyCategoryFactors_.end() ? 1 : found->second;
}

std::string ResourceManager::GetSprite(std::string_view name) const {
    // Without a sprite sheet each name counts as missing and gives an empty string with a warning.
    if (guiSpriteSheet_ && guiSpriteSheet_->contains(name)) return std::string(name);
    Console::LogWarning(Format("there is no sprite by key: {0} found", name));
    return {};
}

protocol::Awards ResourceManager::ParseAwards(std::string_view text) const {
    protocol::Awards awards;
    // Empty pieces are dropped, so a trailing ";" does no harm: "COINS:100;ENERGY:5;" gives two
    // awards.
    for (const std::string& piece : Split(Trim(text), ";", EmptyPieces::Drop)) {
        const std::string part(Trim(piece));
        const std::string_view name = KeyOf(part);
        // If the name equals the whole part, no colon was cut off and there is no count to read.
        if (name.empty() || name == part) {
            Console::LogError("No award type prefix in " + part);
            continue;
        }
        protocol::GenericAwardStructure award;
        // Award kinds are tried before items, so a name found in both enums is read as a kind. If
        // that kind isn't a plain one, the part is skipped and not tried as an item.
        if (const auto kind = TryParseEnum<AwardKindEnum>(name, LetterCase::Ignore)) {
            if (!IsPlainAward(*kind)) {
                Console::LogError("Invalid award kind in " + part);
                continue;
            }
            award.awardKind = *kind;
        } else if (const auto item = TryParseEnum<CurrencyType>(name, LetterCase::Ignore)) {
            // Whether the item is a scroll comes from its table row, so the items must be loaded
            // before awards are parsed.
            award.awardKind = GetCurrencyResource(*item).IsScroll() ? AwardKindEnum::SCROLL : AwardKindEnum::EQUIPMENT;
            award.itemId = CurrencyTypeX::Id(*item);
        } else {
            Console::LogError("Can not parse award " + part);
            continue;
        }
        // Bad names are logged and skipped above, but an exception from reading the count leaves
        // the method, and the awards gathered so far are lost with it.
        award.count = Parse<int>(SplitAtFirstColon(part).value);
        awards.push_back(std::move(award));
    }
    return awards;
}

void ResourceManager::InitPaymentsDiffResources(const std::vector<protocol::PaymentStructure>& paymentsDiff) {
    for (const protocol::PaymentStructure& change : paymentsDiff) {
        // Only products that are already loaded can be changed. The server can't add new ones this
        // way.
        PaymentResource* product = GetPaymentResource(change.paymentKey);
        if (!product) {
            Console::LogError("An element with the key[" + change.paymentKey + "] NOT exists in the dictionary.");
            continue;
        }
        // A price that can't be read would only fail at the till, so the product keeps its last good one.
        const PaymentResource before = *product;
        // The new values go into the row before they are checked, because the parsing works on the
        // row itself. That is why the copy above is needed.
        try {
            product->priceString = change.priceString;
            product->paymentParams = change.paymentParams;
            product->isActive = change.isActive;
            product->InitProductsByParams();
            // The result is dropped. The call is made only so that an unreadable price throws
            // here, while the old row can still be put back.
            PaymentResource::ExtractPriceString(product->priceString);
        } catch (const std::exception& e) {
            *product = before;
            // Reported after the rollback, and the loop goes on, so one bad product doesn't hold
            // up the others.
            DebugUtils::reportBug(
                Error(Format("The handshake's price of {0} is unreadable: {1}", change.paymentKey, e.what())));
        }
    }
}

void ResourceManager::UpdateDropParamsFromServer(
    const std::vector<protocol::RunLevelRewardResource>& roundRewardsConfig, const CategoryFactors& factors) {
    try {
        // The new rows are built in full before the table is touched. If that throws, both the old
        // rows and the old factors stay.
        std::vector<RunLevelRewardResource> rows(roundRewardsConfig.begin(), roundRewardsConfig.end());
        // An empty list means no change. Otherwise the old rows are freed, and pointers from
        // GetRunLevelRewards must not be used any more.
        if (!rows.empty()) tables_.RunLevelRewardResources = std::move(rows);
        ReplaceFactors(factors);
    } catch (const std::exception& e) {
        DebugUtils::reportBug(e);
    }
}

void ResourceManager::UpdateDifficultyParamsFromServer(const std::vector<protocol::SceneStructure>& scenes,
                                                       const std::vector<SandboxSettingsResource>& sandboxSettings,
                                                       const CategoryFactors& factors) {
    if (!scenes.empty()) Console::Log(Format("Applying {0} scene difficulty settings", scenes.size()));
    for (const protocol::SceneStructure& scene : scenes) {
        // Matched by chapter number, not by id. Scenes for unknown chapters are skipped without a
        // message.
        ChapterResource* chapter =
            FindRow(tables_.ChapterResources, scene.chapterNumber, &PlaceResource::chapterNumber);
        if (!chapter) continue;
        // Settings that can't be read would stop the chapter from starting, so it keeps its last good ones.
        const ChapterResource before = *chapter;
        try {
            chapter->coinsPerMinute = scene.coinsPerMinute;
            chapter->expBonus = scene.expBonus;
            chapter->timeRewardBonusAllowed = scene.timeRewardBonusAllowed;
            chapter->enemyHpSettings = scene.enemyHpSettings;
            chapter->enemyDamageSettings = scene.enemyDamageSettings;
            chapter->enemyAttackSpeedSettings = scene.enemyAttackSpeedSettings;
            chapter->enemyMissileSpeedSettings = scene.enemyMissileSpeedSettings;
            chapter->coinDropSettings = scene.coinDropSettings;
            // The parameters are built from the row, so the new settings have to be in it already.
            const ChapterParams params = ChapterParams::FromSceneResource(*chapter);
            // Settings that parse but leave the allowed range are undone too, with a warning in
            // place of a bug report.
            if (const ChapterParamsRec* outside = params.FindOutOfRange()) {
                *chapter = before;
                Console::LogWarning(
                    Format("The handshake's difficulty of chapter {0} is refused: {1} goes outside "
                           "{2}% to {3}%",
                           scene.chapterNumber, outside->name, ChapterParamsRec::kLeastPercent,
                           ChapterParamsRec::kMostPercent));
            }
        } catch (const std::exception& e) {
            *chapter = before;
            // Only this chapter is rolled back, and the remaining scenes are still applied.
            DebugUtils::reportBug(Error(
                Format("The handshake's difficulty of chapter {0} is unreadable: {1}", scene.chapterNumber, e.what())));
        }
    }
    // Reached even when chapters were refused, since the factors don't depend on them.
    ReplaceFactors(factors);
    // An empty list keeps the current sandbox rows.
    if (sandboxSettings.empty()) return;
    Console::Log(Format("Applying {0} sandbox settings", sandboxSettings.size()));
    // The new list replaces the old one and isn't merged with it. Pointers from GetSandboxSettings
    // must not be kept across this call.
    tables_.SandboxSettingsResources.clear();
    for (const SandboxSettingsResource& row : sandboxSettings) {
        // Both limits are themselves allowed.
        const auto outside = [](int delta) {
            return delta < ChapterParamsRec::kLeastPercent || delta > ChapterParamsRec::kMostPercent;
        };
        // One delta out of range drops the whole row, so a setting is never applied in part.
        if (outside(row.enemyInitialHpDelta) || outside(row.enemyInitialDamageDelta) ||
            outside(row.enemyInitialAttackSpeedDelta) || outside(row.enemyInitialMissileSpeedDelta)) {
            Console::LogWarning(Format(
                "The handshake's sandbox setting of chapter {0} since {1} is left out: a delta "
                "goes outside {2}% to {3}%",
                row.chapter, row.sinceStageProgress, ChapterParamsRec::kLeastPercent, ChapterParamsRec::kMostPercent));
            continue;
        }
        tables_.SandboxSettingsResources.push_back(row);
    }
}

void ResourceManager::ParseLevelsIndexList() {
    for (EpisodeLevelResource& level : tables_.EpisodeLevelResources) {
        // "LAST" is accepted in any letter case.
        const bool lastOnly = EqualsIgnoreCase(level.availableIndexList, "LAST");
        // The braces make a list with one element: if LevelsInRun is 10, the result is {10} and
        // not ten zeros. LevelsInRun is read now, so a later change to it needs another call.
        level.availableIndexes =
            lastOnly ? std::vector{GameSettings::LevelsInRun} : ParseList<int>(level.availableIndexList);
    }
}

void ResourceManager::ReplaceFactors(const CategoryFactors& factors) {
    // Absent factors keep the current map, while a present but empty set clears it, after which
    // each category counts as 1.
    if (!factors) return;
    currencyCategoryFactors_.clear();
    for (const auto& [category, factor] : *factors) currencyCategoryFactors_[CurrencyCategory(category)] = factor;
}

}  // namespace zarn::config
