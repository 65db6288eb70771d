#pragma once

#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "config/resources/resource_manager.h"
#include "engine/widgets/sprites.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {

/// Loads the shipped tables and combat configuration into the registry, as start-up does.
inline config::ResourceManager& LoadShippedConfig() {
    auto& resources = GameRegister::Get<config::ResourceManager>();
    resources.Initialize(config::DataProvider::Instance(), Sprites::Names());
    resources.ParseLevelsIndexList();
    config::JsonConfigResolver::ProcessAll();
    return resources;
}

/// A row for `type` in the table of its kind, with its id and names filled in. The reference lasts until that table
/// grows again.
inline config::CurrencyResource& AddItemRow(config::DataProvider& tables, protocol::CurrencyType type,
                                            std::string_view rarityKey = {}) {
    const int16_t id = protocol::CurrencyTypeX::Id(type);
    const auto row = [&]() -> config::CurrencyResource& {
        switch (id / 1000) {
            case 6: return tables.CurrenciesResources.emplace_back();
            case 7: return tables.BeltResources.emplace_back();
            case 8: return tables.PotionResources.emplace_back();
            case 9: return tables.RingResources.emplace_back();
            case 10: return tables.SocksResources.emplace_back();
            default: return tables.AmuletResources.emplace_back();
        }
    };
    config::CurrencyResource& item = row();
    item.id = id;
    item.currencyTypeKey = EnumName(type);
    item.rarityKey = rarityKey;
    if (id / 1000 == 6) item.category = config::CurrencyCategory::SCROLL;
    return item;
}

/// An engine with the shipped data.
class ConfigFixture : public FoundationFixture {
protected:
    config::ResourceManager& resources = LoadShippedConfig();
    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
};

}  // namespace zarn::test
