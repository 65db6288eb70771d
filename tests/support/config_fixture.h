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

/// An engine with the shipped data.
class ConfigFixture : public FoundationFixture {
protected:
    config::ResourceManager& resources = LoadShippedConfig();
    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
};

}  // namespace zarn::test
