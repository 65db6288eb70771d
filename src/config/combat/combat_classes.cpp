/*
 * Builds the names that `FindClass` compares with the configuration, so `HeroMeleeSkill` is found
 * as "Heroic.HeroMeleeSkill", while skills declared before `HeroWeaponSkill` have no prefix.
 */
#include "config/combat/combat_classes.h"

namespace zarn::config {

std::string ConfiguredName(SkillClass type) {
    return (type >= SkillClass::HeroWeaponSkill ? "Heroic." : "") + EnumName(type);
}

std::string ConfiguredName(ActiveSkillClass type) {
    return "Heroic.Active." + EnumName(type);
}

std::string ConfiguredName(FeatureClass type) {
    return "Heroic.Features." + EnumName(type);
}

std::string ConfiguredName(AiClass type) {
    return EnumName(type);
}

}  // namespace zarn::config
