#pragma once

#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_data_folder.h"

namespace zarn::test {

/// An engine with an empty data folder. The registry, the settings, the waits and the language all end with the engine,
/// so every test starts from nothing.
class FoundationFixture : protected TemporaryDataFolder, public EngineFixture {};

}  // namespace zarn::test
