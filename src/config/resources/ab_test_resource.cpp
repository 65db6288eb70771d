/*
 * Looks up the groups of an experiment and turns a player's group into text and back.
 */
#include "config/resources/ab_test_resource.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zarn::config {

int ABTestResource::IndexOfGroup(std::string_view groupName) const {
    for (int i = 0; i < std::ssize(groups); ++i) {
        if (EqualsIgnoreCase(groups[i], groupName)) return i;
    }
    return -1;
}

bool ABTestGroup::IsTestName(std::string_view test) const {
    // Ignores letter case, unlike the defaulted ==, which compares exactly.
    return EqualsIgnoreCase(testName, test);
}

std::string ABTestGroup::SerializeToString(const std::optional<ABTestGroup>& group) {
    return ToText(group);
}

std::optional<ABTestGroup> ABTestGroup::RestoreFromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // An idle group serializes to a lone dot, as both its names are empty. The split below would
    // leave no parts of it.
    if (text == ".") return Idle();
    const std::vector<std::string> parts = Split(text, ".", EmptyPieces::Drop);
    if (parts.size() == 2) return ABTestGroup{parts[0], parts[1]};
    Console::LogWarning(Format("ABTestGroup.RestoreFromString: invalid compound name '{0}'", text));
    return std::nullopt;
}

}  // namespace zarn::config
