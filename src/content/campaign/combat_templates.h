#pragma once

namespace zarn::content {

/// Every missile, damage zone, trap and visual effect of the weapons and abilities.
void RegisterCombatTemplates();

}  // namespace zarn::content
