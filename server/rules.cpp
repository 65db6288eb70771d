/*
 * Loads the server's settings from two JSON assets into one record, and builds its own copy of the
 * game's tables.
 */
#include "server/rules.h"

#include "config/parsing.h"
#include "config/resources/resource_manager.h"
#include "engine/core/assets.h"
#include "foundation/record/json_codec.h"

namespace zarn::server {
namespace {

constexpr const char* kRulesFile = "server/rules.json";
constexpr const char* kServiceSettingsFile = "settings/ServiceSettings.json";

void ReadOver(Rules& rules, const std::string& asset) {
    // The asset's name is given as context so that a parsing error tells which of the two files is
    // at fault.
    config::WithContext(asset + ": ", [&] { ReadJson(JsonDocument(Assets::Read(asset)).Root(), rules); });
}

}  // namespace

Rules Rules::Load() {
    Rules rules;
    ReadOver(rules, kServiceSettingsFile);
    ReadOver(rules, kRulesFile);
    // Without this check an empty `startingHeroes` would first show at a new player's sign-in,
    // where `SetUpNewPlayer` dereferences the set's first element.
    if (rules.startingHeroes.empty() || rules.seasonDuration <= 0 || rules.timeRewardScrollPeriod <= 0) {
        throw Error(std::string(kRulesFile) + " needs startingHeroes, a seasonDuration and a timeRewardScrollPeriod");
    }
    return rules;
}

std::unique_ptr<const config::ResourceManager> LoadTables() {
    auto tables = std::make_unique<config::ResourceManager>();
    tables->Initialize(config::DataProvider::Shipped());
    return tables;
}

}  // namespace zarn::server
