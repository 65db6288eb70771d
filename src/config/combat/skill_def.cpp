/*
 * Makes reduced copies of skill definitions and gives definitions a short text.
 */
#include "config/combat/skill_def.h"

#include "engine/core/format.h"

namespace zarn::config {

SkillDef SkillDef::Clone() const {
    SkillDef copy = *this;
    // Both changes touch the copy alone, so the shared source keeps its values.
    copy.repeatable = false;
    copy.weaponFeatureDef.reset();
    return copy;
}

std::string SkillDef::ToString() const {
    return Format("WeaponDef ({0}: {1}, dmg: {2}", id, name, damage);
}

std::string ActiveSkillDef::ToString() const {
    return Format("ActiveSkillDef ({0})", id);
}

}  // namespace zarn::config
