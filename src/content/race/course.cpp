/*
 * Reads a course's JSON into a seed, a theme and a list of segments. A segment keeps its numbers
 * by name without knowing which are valid; looking one up marks it as used, so CheckAllUsed can
 * report the rest once the segment has been built.
 */
#include "content/race/course.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::content {
namespace {

using Json = nlohmann::json;

Theme ReadTheme(const Json& json) {
    const auto color = [&](const char* name) {
        if (const auto parsed = Color::Parse(json.at(name).get<std::string>())) return *parsed;
        throw Error(Format("\"{0}\" is not a colour", name));
    };
    // The order must match the members of Theme, since most of them are colours and a swap would
    // still compile.
    return {color("zenith"), color("horizon"), color("sea"),  color("floor"),    color("trim"),
            color("mover"),  color("hazard"),  color("land"), json.at("scenery")};
}

Segment ReadSegment(const Json& json) {
    std::map<std::string, float, std::less<>> numbers;
    for (const auto& [name, value] : json.items()) {
        if (name != "kind")
            numbers[name] = value.is_boolean() ? static_cast<float>(value.get<bool>()) : value.get<float>();
    }
    return {json.at("kind"), std::move(numbers)};
}

}  // namespace

float Segment::Number(std::string_view name, float fallback) const {
    const auto found = numbers_.find(name);
    if (found == numbers_.end()) return fallback;
    // A name that falls back to its default isn't in the map, so there is nothing to mark.
    used_.insert(found->first);
    return found->second;
}

void Segment::CheckAllUsed() const {
    for (const auto& [name, value] : numbers_) {
        if (!used_.contains(name)) throw Error(Format("A \"{0}\" segment has no \"{1}\"", kind_, name));
    }
}

Course Course::Load(std::string_view name) {
    const std::string file = Format("courses/{0}.json", name);
    try {
        const Json json = Json::parse(Assets::Read(file));
        Course course{json.at("seed"), ReadTheme(json.at("theme"))};
        for (const Json& segment : json.at("segments")) course.segments.push_back(ReadSegment(segment));
        return course;
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", file, error.what()));
    }
}

std::vector<std::string> Course::Names() {
    std::vector<std::string> names;
    // The stem drops folder and extension, which gives the form that Load expects.
    for (const std::string& file : Assets::List("courses")) names.push_back(std::filesystem::path(file).stem());
    return names;
}

}  // namespace zarn::content
