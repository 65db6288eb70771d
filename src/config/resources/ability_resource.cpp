/*
 * Turns the text columns of an ability record into typed fields. Init checks the id, parses the
 * lists and then leaves the numbers to InitValues.
 */
#include "config/resources/ability_resource.h"

#include "config/parsing.h"
#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::config {

void AbilityResource::Init() {
    const auto type = static_cast<AbilityType>(id);
    // An undeclared id ends Init here, with the lists and values unparsed. A wrong name further
    // down is merely logged, and parsing goes on.
    if (!IsDeclared(type)) {
        Console::LogError(Format("AbilityType [{0}:{1}] is not defined!", id, name));
        return;
    }
    abilityType = type;
    if (EnumName(type) != name) {
        Console::LogError(Format("Incorrect ability name for id {0}: expected {1}, but got {2}", id, type, name));
    }
    requiredNPCs = ParseNPCList(requiredNPC);
    allowedForNPCs = ParseNPCList(allowedForNPC);
    if (!heroIdsStr.empty()) heroIds = ParseList<int>(heroIdsStr);
    InitValues();
}

std::vector<std::string> AbilityResource::ParseNPCList(std::string_view text) {
    return Split(Trim(text), ",;", EmptyPieces::Drop);
}

void AbilityResource::InitValues() {
    const std::vector<std::string> parts = Split(valueStr, ",");
    if (parts.size() <= 1) {
        value = Parse<float>(valueStr);
        return;
    }
    // "a:5, b:2" fills `values` with a = 5 and b = 2 and leaves `value` alone. Each part is
    // trimmed because SplitPair keeps the blank after a comma.
    for (const std::string& part : parts) {
        const auto [key, number] = SplitPair(Trim(part));
        if (!values.emplace(key, Parse<float>(number)).second)
            throw Error(Format("{0} has the value {1} twice", name, key));
    }
}

}  // namespace zarn::config
