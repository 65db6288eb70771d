#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/ability_type.h"
#include "foundation/record/fields.h"

namespace zarn::config {

/// An ability that a chapter can offer.
struct AbilityResource {
    ZARN_RECORD(AbilityResource);
    ZARN_FIELD(id, int);
    /// The name of its `AbilityType`, and of its sprite.
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    ZARN_FIELD(unlockChapter, int);
    /// Lists of character names. An ability that requires none is offered at level-ups.
    ZARN_FIELD(requiredNPC, std::string);
    ZARN_FIELD(allowedForNPC, std::string);
    ZARN_FIELD(prerequisite, std::string);
    ZARN_FIELD(maxLevel, int);
    ZARN_FIELD(blocker, std::string);
    /// One number, or "name:number" pairs separated by commas.
    ZARN_FIELD(valueStr, std::string);
    ZARN_FIELD(heroIdsStr, std::string);

    AbilityType abilityType{};
    std::vector<std::string> requiredNPCs;
    std::vector<std::string> allowedForNPCs;
    std::vector<int> heroIds;  ///< Empty for any hero.
    float value = 0;
    std::map<std::string, float, std::less<>> values;

    void Init();
    static std::vector<std::string> ParseNPCList(std::string_view text);

private:
    void InitValues();
};

}  // namespace zarn::config
