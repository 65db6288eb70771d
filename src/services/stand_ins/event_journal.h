#pragma once

#include <cstdint>
#include <string_view>

namespace zarn::services {

struct AnalyticsEvent;

/// Where tracking events go instead of leaving the machine: one JSON object a line, in the data folder.
struct EventJournal {
    static constexpr char kFile[] = "events.jsonl";
    /// A full file replaces this one, so the two together never grow past twice the limit.
    static constexpr char kOlderFile[] = "events.old.jsonl";
    static constexpr uintmax_t kSizeLimit = 256 * 1024;

    /// A file that can't be written is a warning.
    static void Append(std::string_view service, const AnalyticsEvent& event);
};

}  // namespace zarn::services
