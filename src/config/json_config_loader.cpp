/*
 * Finds JSON assets by path and parses their texts into records. LoadCollection does the main
 * work: AssetsAt turns the path into asset names, and LoadCollectionFromString parses each text.
 * Load then flattens those groups into one list, in which a record no longer tells its asset.
 */
#include "config/json_config_loader.h"

#include "config/parsing.h"
#include "engine/core/assets.h"
#include "foundation/logging/assertion.h"

namespace zarn::config {
namespace {

bool IsLoadedFromFolder(std::string_view asset) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    const std::string_view name = asset.substr(asset.rfind('/') + 1);
    return name.ends_with(".json") && name.find('-') == name.npos && name.find("_terrain") == name.npos;
}

std::vector<std::string> AssetsAt(std::string_view sourcePath) {
    const size_t dot = sourcePath.find('.');
    if (dot == sourcePath.npos) {
        std::vector<std::string> assets = Assets::List(sourcePath);
        std::erase_if(assets, [](const std::string& asset) { return !IsLoadedFromFolder(asset); });
        return assets;
    }
    // The text from the first dot on is replaced, so "Configs/A.txt" reads "Configs/A.json".
    const std::string asset = std::string(sourcePath.substr(0, dot)) + ".json";
    Assertion::IsTrue(Assets::Exists(asset), "Config " + std::string(sourcePath) + " not found");
    return {asset};
}

}  // namespace

std::vector<CfgRecord> JsonConfigLoader::Load(std::string_view sourcePath) {
    std::vector<CfgRecord> records;
    for (const Collection& collection : LoadCollection(sourcePath)) {
        for (const CfgValue& value : collection.values) records.push_back(value.As<CfgRecord>());
    }
    return records;
}

std::vector<JsonConfigLoader::Collection> JsonConfigLoader::LoadCollection(std::string_view sourcePath) {
    std::vector<Collection> collections;
    for (const std::string& asset : AssetsAt(sourcePath)) {
        const std::string text = Assets::Read(asset);
        // The asset's name goes before a parse error, which could not otherwise tell which file of
        // a folder failed.
        collections.push_back({asset, WithContext(asset + ": ", [&] { return LoadCollectionFromString(text); })});
    }
    return collections;
}

CfgRecord JsonConfigLoader::LoadRecFromString(std::string_view text) {
    return CfgValue::Parse(text).As<CfgRecord>();
}

CfgList JsonConfigLoader::LoadCollectionFromString(std::string_view text) {
    if (IsBlank(text)) return {};
    const CfgValue value = CfgValue::Parse(text);
    const auto* list = value.If<CfgList>();
    return list ? *list : CfgList(1, value);
}

}  // namespace zarn::config
