#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace zarn::content {

/// One piece of a course: a kind, and whichever of that kind's numbers differ from its defaults.
class Segment {
public:
    Segment(std::string kind, std::map<std::string, float, std::less<>> numbers)
        : kind_(std::move(kind)), numbers_(std::move(numbers)) {}

    const std::string& Kind() const { return kind_; }
    float Number(std::string_view name, float fallback) const;
    int Count(std::string_view name, int fallback) const {
        return static_cast<int>(Number(name, static_cast<float>(fallback)));
    }
    bool Flag(std::string_view name, bool fallback = false) const { return Number(name, fallback) != 0; }
    /// Throws for a number that nobody has asked for, which is a misspelling.
    void CheckAllUsed() const;

private:
    std::string kind_;
    std::map<std::string, float, std::less<>> numbers_;
    mutable std::set<std::string> used_;
};

/// A course's look.
struct Theme {
    Color zenith, horizon, sea;
    Color floor, trim;  ///< Ground that stays put, and its edges.
    Color mover;        ///< Ground that doesn't.
    Color hazard;
    Color land;           ///< The tops of the islands around.
    std::string scenery;  ///< What grows on them.
};

/// A race level as "assets/courses/NAME.json" describes it.
struct Course {
    /// Throws, naming the file, when it is malformed.
    static Course Load(std::string_view name);
    static std::vector<std::string> Names();

    int seed = 1;  ///< Behind every obstacle's chance and the scenery's. Changing it makes the recorded runs stale.
    Theme theme;
    std::vector<Segment> segments;
};

}  // namespace zarn::content
