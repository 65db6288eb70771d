#pragma once

#include <string>

#include "foundation/record/fields.h"

namespace zarn::model {

/// A racer's bonuses, as fractions of the base values. A recorded run keeps them, so its replay moves the same way.
struct CharacterParams {
    ZARN_RECORD(CharacterParams);
    ZARN_FIELD(speedBonus, float);
    ZARN_FIELD(accelerationBonus, float);
    ZARN_FIELD(jumpHeightBonus, float);
    ZARN_FIELD(stunReduction, float);
    ZARN_FIELD(boostBonus, float);

    std::string ToString() const;
    bool operator==(const CharacterParams&) const = default;
};

}  // namespace zarn::model
