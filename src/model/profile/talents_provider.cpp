/*
 * Turns a talent's learned level into its table value, checking both the definition and the level
 * before reading, so that a failed lookup yields nothing.
 */
#include "model/profile/talents_provider.h"

#include "config/resources/resource_manager.h"

namespace zarn::model {

std::optional<float> TalentValue(const ITalentsProvider& talents, protocol::TalentType type,
                                 const config::ResourceManager& resources) {
    const config::TalentResource* talent = resources.GetTalentResource(type);
    const int level = talents.GetTalentLevelByType(type);
    if (!talent || !talent->HasLevel(level)) return std::nullopt;
    return talent->GetCurLevelParam(level);
}

}  // namespace zarn::model
