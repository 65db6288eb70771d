#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/record/fields.h"
#include "foundation/timing/date_time_utils.h"

namespace zarn::config {

/// Who enrols players.
ZARN_ENUM(ABTestLauncher, Server, Client);

/// An experiment. Its name is its identity.
struct ABTestResource {
    ZARN_RECORD(ABTestResource);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(startDate, std::string);
    ZARN_FIELD(endDate, std::string);
    ZARN_FIELD(launcher, ABTestLauncher);
    /// The share of qualifying players that take part.
    ZARN_FIELD(enrollRatio, float);
    ZARN_FIELD(groupInfo, std::string);
    ZARN_FIELD(langFilter, std::string);
    ZARN_FIELD(platformFilter, std::string);
    ZARN_FIELD(sinceVersion, std::string);
    ZARN_FIELD(enabled, bool);

    // Filled from the texts by the service that runs the tests.
    DateTime startDateTime;
    DateTime endDateTime;
    std::vector<std::string> groups;
    std::vector<std::string> langs;
    std::vector<int> platforms;

    bool IsClient() const { return launcher == ABTestLauncher::Client; }
    bool IsServer() const { return !IsClient(); }
    /// In any letter case; -1 when there is no such group.
    int IndexOfGroup(std::string_view groupName) const;

    std::string ToString() const { return name; }
    bool operator==(const ABTestResource& other) const { return name == other.name; }
};

/// The group that a player is in.
struct ABTestGroup {
    std::string testName;
    std::string name;

    /// Considered for enrolment, and in no test.
    static ABTestGroup Idle() { return {}; }
    bool IsIdle() const { return testName.empty(); }
    bool IsTestName(std::string_view test) const;

    /// "test.group"
    std::string SerializeToString() const { return testName + '.' + name; }
    /// Empty for no group.
    static std::string SerializeToString(const std::optional<ABTestGroup>& group);
    /// Nothing for an empty text, and, with a warning, for a malformed one.
    static std::optional<ABTestGroup> RestoreFromString(std::string_view text);

    std::string ToString() const { return SerializeToString(); }
    bool operator==(const ABTestGroup&) const = default;
};

}  // namespace zarn::config
