/*
 * Loads the scenery registries of the chapters once, in the constructor, and then serves them by
 * chapter name. Each record of each file becomes one registry through `ParseRegistry`, and a
 * record that can't be parsed ends the construction with an exception. `ConfigRepository` keeps
 * pointers to the item records inside `AllChapters`, so removing or replacing a registry there
 * would leave those pointers dangling.
 */
#include "config/combat/chapters_config.h"

#include <algorithm>

#include "config/json_config_loader.h"
#include "config/parsing.h"
#include "engine/core/format.h"
#include "foundation/game_register.h"

namespace zarn::config {
namespace {

std::vector<ChapterItemPrefabRecord> ParseRecords(const CfgRecord& registry, std::string_view key) {
    std::vector<ChapterItemPrefabRecord> records;
    // A missing list counts as empty, so a chapter names only the kinds of scenery it has.
    for (const CfgValue& value : Cfg::GetCollection(registry, key).value_or(CfgList())) {
        const auto& rec = value.As<CfgRecord>();
        // The file's "height" goes to z, as the footprint lies flat; a size that is left out is
        // one cell.
        records.push_back({Cfg::GetStringOrThrow(rec, "id"),
                           Cfg::GetStringOrThrow(rec, "prefab"),
                           {Cfg::GetFloat(rec, "width", 1), 0, Cfg::GetFloat(rec, "height", 1)}});
    }
    return records;
}

ChapterPrefabsRegistry ParseRegistry(const CfgRecord& rec) {
    ChapterPrefabsRegistry registry;
    registry.name = Cfg::GetStringOrThrow(rec, "name");
    for (const CfgValue& stage : Cfg::GetCollection(rec, "fortuneWheelStages").value_or(CfgList())) {
        registry.fortuneWheelStages.push_back(Cfg::ParseInt(stage));
    }
    registry.obstacles = ParseRecords(rec, "obstacles");
    registry.water = ParseRecords(rec, "water");
    registry.periodicFeatures = ParseRecords(rec, "periodicFeatures");
    registry.permanentFeatures = ParseRecords(rec, "permanentFeatures");
    return registry;
}

}  // namespace

ChaptersConfig::ChaptersConfig() {
    for (const auto& [asset, values] : JsonConfigLoader::LoadCollection("Configs/Registries")) {
        for (const CfgValue& value : values) {
            // The context puts the asset's name before an error, to show which file is at fault.
            AllChapters.push_back(WithContext(asset + ": ", [&] { return ParseRegistry(value.As<CfgRecord>()); }));
        }
    }
}

ChaptersConfig& ChaptersConfig::Instance() {
    return GameRegister::Get<ChaptersConfig>();
}

const ChapterPrefabsRegistry& ChaptersConfig::Get(std::string_view chapterName) const {
    // If two registries share a name, the first one loaded is returned.
    const auto found = std::ranges::find(AllChapters, chapterName, &ChapterPrefabsRegistry::name);
    if (found == AllChapters.end()) throw Error(Format("Chapter {0} has no registry", chapterName));
    return *found;
}

}  // namespace zarn::config
