/*
 * Moves the resource tables into the manager, then checks the rows, works out their derived fields
 * and builds the indexes over them. The indexes hold pointers into the table vectors, so those
 * vectors must not grow or be replaced once they are indexed. Most row work runs through
 * ForEachRow, which logs the table and row of an exception and passes it on, ending the load. Some
 * problems, such as a repeated payment key or unreadable hero sounds, are only reported. The
 * manager counts as initialized only after the last step.
 */
#include "config/json_config_loader.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::config {

/// Checks a manager's rows, fills their derived fields and indexes them.
class ResourceManager::Loader {
public:
    explicit Loader(ResourceManager& manager) : manager_(manager), tables_(manager.tables_) {}

    void LoadSprites(const std::vector<std::string>& sprites) {
        // Once the sheet exists, AddCurrency checks icon keys against it, so the sprites have to
        // be loaded before the items.
        auto& sheet = manager_.guiSpriteSheet_.emplace();
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i].empty()) {
                Console::LogError(Format("Null sprite at index {0} in SpritesStore!", i));
            } else if (!sheet.insert(sprites[i]).second) {
                Console::LogError("Sprite " + sprites[i] + " already exist in ResourceManager!");
            }
        }
    }

    void LoadItems() {
        // The six tables share one index, so an id must be unique across them and not just within
        // its own table.
        const auto add = [this](CurrencyResource& row) { AddCurrency(row); };
        ForEachRow(tables_.CurrenciesResources, add);
        ForEachRow(tables_.BeltResources, add);
        ForEachRow(tables_.PotionResources, add);
        ForEachRow(tables_.RingResources, add);
        ForEachRow(tables_.AmuletResources, add);
        ForEachRow(tables_.SocksResources, add);
        ForEachRow(tables_.ItemProperties, &ItemPropertyResource::Init);
        RequireUnique(tables_.ItemProperties, &ItemPropertyResource::id);
        RequireUnique(tables_.ItemPropertiesPrice, &ItemPropertiesPriceResource::rarity);
    }

    void LoadPlaces() {
        LinkPlaces(tables_.SceneResources);
        LinkPlaces(tables_.ChapterResources);
        ForEachRow(tables_.EpisodeLevelResources, &EpisodeLevelResource::Init);
    }

    void LoadProgression() {
        // ParseAwards looks items up in the currency index, which LoadItems has filled by now.
        ForEachRow(tables_.LevelExpResources, [this](auto& row) { row.awards = manager_.ParseAwards(row.awardStr); });
        RequireUnique(tables_.LevelExpResources, &LevelExpResource::level);
        RequireUnique(tables_.AdventureLevelExpResources, &LevelExpResource::level);
        RequireUnique(tables_.TalentLevelResources, &TalentLevelResource::level);
        ForEachRow(tables_.TalentResources, &TalentResource::Init);
        RequireUnique(tables_.TalentResources, &TalentResource::id);
        RequireUnique(tables_.EquipmentLevelResources, &EquipmentLevelResource::level);
        // Runs after the uniqueness check, so that each level stands for one row at most.
        SumEquipmentCosts();
        RequireUnique(tables_.AbilityResources, &AbilityResource::id);
        ForEachRow(tables_.AbilityResources, &AbilityResource::Init);
        RequireUnique(tables_.Heroes, &HeroResource::id);
        ForEachRow(tables_.Heroes, ParseHeroSounds);
    }

    void LoadProducts() {
        ForEachRow(tables_.PaymentResources, [this](PaymentResource& row) {
            // The key has to be built first, since both the duplicate check and the index use it.
            row.paymentKey = Format("{0}.{1}", row.namePayment, row.codePayment);
            // A product with a taken key stays in its table, but it gets no parsed products and
            // can't be found by key.
            if (IsPaymentKeyTaken(row)) return;
            row.InitProductsByParams();
            AddPayment(row);
        });
        ForEachRow(tables_.SpecialOfferResources, [this](SpecialOfferResource& row) {
            if (IsPaymentKeyTaken(row)) return;
            row.InitDefaultParams();
            row.InitProductsByParams();
            // Only offers that are payments enter the index, so two other offers may share a key.
            if (row.IsPayment()) AddPayment(row);
        });
    }

    void LoadRewards() {
        ForEachRow(tables_.FortuneWheelResources, [this](FortuneWheelResource& row) { row.Init(manager_); });
        ForEachRow(tables_.StageRewardResources, &StageRewardResource::Init);
        RequireUnique(tables_.StageRewardResources, &StageRewardResource::id);
        ForEachRow(tables_.RunLevelRewardResources, &RunLevelRewardResource::Init);
        ForEachRow(tables_.ChestResources, &ChestResource::Init);
    }

    void LoadLoot() {
        // Trimmed before the check, so that keys that differ only in outer blanks count as
        // duplicates. GetPossibleDrop later compares the trimmed form.
        for (PossibleDropResource& row : tables_.PossibleDropResources) row.dropKey = std::string(Trim(row.dropKey));
        RequireUnique(tables_.PossibleDropResources, &PossibleDropResource::dropKey);
        ForEachRow(tables_.ChapterLootResources, [this](ChapterLootResource& row) { row.Init(manager_); });
        // These are the starting factors. A category that isn't listed counts as 1, and the server
        // may replace the whole map.
        manager_.currencyCategoryFactors_ = {{CurrencyCategory::AMULET, 0.5f}, {CurrencyCategory::RING, 1.5f}};
    }

private:
    template <class Row, class Function>
    void ForEachRow(std::vector<Row>& rows, Function process) const {
        // Declared outside the try block so that the handler can name the failing row. The log
        // counts from 1: index 0 is row 1.
        size_t index = 0;
        try {
            // std::invoke lets the step be a lambda or a member function such as
            // &ItemPropertyResource::Init.
            for (; index < rows.size(); ++index) std::invoke(process, rows[index]);
        } catch (const std::exception& e) {
            Console::LogError(Format("{0} (table {1}, row {2})", e.what(), tables_.WorksheetOf(&rows), index + 1));
            throw;
        }
    }

    template <class Row, class Owner, class Key>
    void RequireUnique(std::vector<Row>& rows, Key Owner::* key) const {
        std::set<Key> seen;
        ForEachRow(rows, [&](const Row& row) {
            // Thrown from inside ForEachRow, so the log points at the second of the two rows.
            if (!seen.insert(row.*key).second) throw Error(DuplicateText(ToText(row.*key)));
        });
    }

    static std::string DuplicateText(const std::string& key) {
        return "An element with the same key[" + key + "] already exists in the dictionary.";
    }

    void AddCurrency(CurrencyResource& row) {
        row.PreInit();
        // The first row with an id wins. A repeated one is logged and left out of the index, but
        // still goes through the checks below.
        if (manager_.currencyById_.emplace(row.id, &row).second) {
            manager_.currencies_.push_back(&row);
        } else {
            Console::LogError(' ' + DuplicateText(ToText(row.id)));
        }
        const auto& sheet = manager_.guiSpriteSheet_;
        if (sheet && !row.iconKey.empty() && !sheet->contains(row.iconKey)) {
            throw Error("Not found res.iconKey=" + row.iconKey);
        }
        // The row states its identity twice, as a number and as an enum value, and a mismatch
        // stops the load.
        if (const int16_t typeId = protocol::CurrencyTypeX::Id(row.type); typeId != row.id) {
            throw Error(Format("CurrencyResource {0} has desynch between id ({1}) and type ({2} == {3})", row.nameKey,
                               row.id, row.type, typeId));
        }
    }

    template <class Row>
    void LinkPlaces(std::vector<Row>& rows) const {
        RequireUnique(rows, &PlaceResource::id);
        // Linked by table order, not by id. The first row has no predecessor and keeps its own
        // value.
        for (size_t i = 1; i < rows.size(); ++i) rows[i].prevChapterFinishRatio = rows[i - 1].finishRatio;
    }

    void SumEquipmentCosts() {
        auto& rows = tables_.EquipmentLevelResources;
        // With rows for levels 1 to 5 this fills levels 2 to 4. Each sum builds on the one before,
        // so the levels must be visited in ascending order.
        for (int level = 2; level < std::ssize(rows); ++level) {
            const auto row = std::ranges::find(rows, level, &EquipmentLevelResource::level);
            // A gap in the levels ends the summing, and the later rows keep the totals from the
            // table.
            if (row == rows.end()) break;
            const EquipmentLevelResource* previous = manager_.GetEquipmentLevelResource(level - 1);
            if (!previous) continue;
            // If level 1 has a total of 0 and costs 100 coins, level 2 gets 100. If level 2 costs
            // 150, level 3 gets 250.
            row->totalCoinsToReach = previous->totalCoinsToReach + previous->coins;
            row->totalScrollsToReach = previous->totalScrollsToReach + previous->scrolls;
        }
    }

    static void ParseHeroSounds(HeroResource& hero) {
        try {
            // Errors are caught here, before ForEachRow sees them, so a hero with unreadable
            // sounds doesn't stop the load.
            if (!hero.soundsJson.empty())
                hero.sounds = ParseSounds(JsonConfigLoader::LoadRecFromString(hero.soundsJson));
        } catch (const std::exception& e) {
            MobileLogger::logError(Format("Error while parsing sounds of Hero #{0} ({1})", hero.id, hero.name), e,
                                   true);
            DebugUtils::reportBug(e, false);
        }
    }

    bool IsPaymentKeyTaken(const PaymentResource& row) const {
        const bool taken = manager_.paymentByKey_.contains(row.paymentKey);
        if (taken) Console::LogError(DuplicateText(row.paymentKey));
        return taken;
    }

    void AddPayment(PaymentResource& row) {
        manager_.payments_.push_back(&row);
        manager_.paymentByKey_[row.paymentKey] = &row;
    }

    ResourceManager& manager_;
    DataProvider& tables_;
};

void ResourceManager::Initialize(DataProvider tables, const std::optional<std::vector<std::string>>& sprites) {
    // The flag is set last, so a load that threw can be tried again. The indexes are cleared for
    // that case, because they may point into the tables replaced below.
    if (initialized_) throw Error("The resource tables are already loaded, and their rows are in use");
    currencies_.clear();
    currencyById_.clear();
    payments_.clear();
    paymentByKey_.clear();
    tables_ = std::move(tables);

    Loader loader(*this);
    if (sprites) loader.LoadSprites(*sprites);
    // Items come first, since awards, prizes and loot name them.
    loader.LoadItems();
    loader.LoadPlaces();
    loader.LoadProgression();
    loader.LoadProducts();
    loader.LoadRewards();
    loader.LoadLoot();
    initialized_ = true;
}

}  // namespace zarn::config
