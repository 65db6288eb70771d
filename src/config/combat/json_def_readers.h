#pragma once

#include "config/combat/creature_def.h"

// Each reader builds one definition from its record. A record with "refId" or "ref" starts as a copy of a definition
// that the repository already holds. A bad record throws.

namespace zarn::config {

class ConfigRepository;

struct JsonSkillHelper {
    static SkillDef MakeSkillDef(const CfgRecord& rec, const ConfigRepository& repo);
};

struct JsonCreatureHelper {
    static CreatureDef MakeCreatureDef(const CfgRecord& rec, const ConfigRepository& repo);
};

struct JsonActiveSkillHelper {
    static ActiveSkillDef MakeSkillDef(const CfgRecord& rec, const ConfigRepository& repo);
};

}  // namespace zarn::config
