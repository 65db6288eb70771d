/*
 * Writes tracking events to a local file, one JSON object a line, and moves the file aside when it
 * would grow too large. `LineOf` makes the whole line first, because its length decides whether
 * the file has to be replaced before writing.
 */
#include "services/stand_ins/event_journal.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/platform/application.h"
#include "foundation/record/json_codec.h"
#include "services/analytics/tracking_backends.h"

namespace zarn::services {
namespace {

std::string LineOf(std::string_view service, const AnalyticsEvent& event) {
    JsonWriter writer(JsonStyle::Wire);
    const auto member = [&](std::string_view name, const auto& value) {
        writer.Name(name);
        WriteJson(writer, value);
    };
    writer.BeginObject();
    member("time", Clock::Current().UnixMilliseconds());
    member("service", std::string(service));
    member("event", event.name);
    // A parameter's value keeps its own JSON type, and its name sits beside "time", "service" and
    // "event" in the same object.
    for (const auto& parameter : event.parameters)
        std::visit([&](const auto& value) { member(parameter.first, value); }, parameter.second);
    writer.EndObject();
    return writer.Finish() + '\n';
}

}  // namespace

void EventJournal::Append(std::string_view service, const AnalyticsEvent& event) {
    // Without a data folder there is nowhere to write, so the event is dropped silently.
    if (Application::Settings().dataFolder.empty()) return;
    const std::filesystem::path file = Application::PersistentDataPath() / kFile;
    const std::string line = LineOf(service, event);

    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(file, absent);
    // With 262,100 bytes in the file, a line of 100 would pass the limit of 262,144, so it starts
    // a new file. When the size can't be read, as before the first event, nothing is moved.
    if (!absent && size + line.size() > kSizeLimit) std::filesystem::rename(file, file.parent_path() / kOlderFile);
    if (!(std::ofstream(file, std::ios::app) << line << std::flush))
        Console::LogWarning("Cannot write " + file.string());
}

}  // namespace zarn::services
