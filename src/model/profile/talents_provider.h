#pragma once

#include <cstdint>
#include <optional>

#include "protocol/profile/item_kinds.h"

namespace zarn::config {
class ResourceManager;
}

namespace zarn::model {

class ITalentsProvider {
public:
    virtual ~ITalentsProvider() = default;

    /// 0 for a talent that is not learned.
    virtual int16_t GetTalentLevelByType(protocol::TalentType type) const = 0;
    /// How many talent levels were bought in all.
    virtual int GetTalentUpgrade() const = 0;
};

/// Nothing when the talent is not learned, or the table doesn't have its level.
std::optional<float> TalentValue(const ITalentsProvider& talents, protocol::TalentType type,
                                 const config::ResourceManager& resources);

}  // namespace zarn::model
