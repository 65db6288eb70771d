#pragma once

#include "config/cfg.h"

namespace zarn::config {

class ConfigRepository;

/// Loads the combat configuration: weapons first, since monsters copy them, then monsters, then active skills.
class JsonConfigResolver {
public:
    /// Fills the registry's repository.
    static void ProcessAll();
    /// The first bad record is logged and reported and ends the loading; what was loaded before it stays.
    static void ProcessAll(ConfigRepository& repo);

    // These throw at the first bad record.
    static void ProcessWeapons(const CfgList& records, ConfigRepository& repo);
    static void ProcessCreatures(const CfgList& records, ConfigRepository& repo);
    static void ProcessActiveSkills(const CfgList& records, ConfigRepository& repo);
};

}  // namespace zarn::config
