/*
 * Turns a course's list of segments into geometry. The kind of a segment selects a builder from a
 * table, and the kit's cursor carries the position from one builder to the next, so the order of
 * the list is the order along the track. Any error is thrown midway and leaves what was already
 * built in the kit.
 */
#include "content/race/segments.h"

#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::content {
namespace {

using Builder = void (*)(CourseKit&, const Segment&);

Builder BuilderOf(const std::string& kind) {
    // A new kind needs an entry here; the names are matched exactly, including capitals.
    static const std::map<std::string_view, Builder> kBuilders = {
        {"start", BuildStart},
        {"finish", BuildFinish},
        {"ramp", BuildRamp},
        {"hurdles", BuildHurdles},
        {"zigzag", BuildZigzag},
        {"spring", BuildSpring},
        {"dash", BuildDash},
        {"stones", BuildStones},
        {"discs", BuildDiscs},
        {"ferries", BuildFerries},
        {"belts", BuildBelts},
        {"crossBelts", BuildCrossBelts},
        {"vanishing", BuildVanishing},
        {"logs", BuildLogs},
        {"doors", BuildDoors},
        {"bumpers", BuildBumpers},
        {"popUps", BuildPopUps},
        {"sweepers", BuildSweepers},
        {"pendulums", BuildPendulums},
        {"windmills", BuildWindmills},
        {"pushers", BuildPushers},
        {"rollers", BuildRollers},
        {"cannons", BuildCannons},
        {"barrage", BuildBarrage},
        {"cannonArena", BuildCannonArena},
        {"sweeperArena", BuildSweeperArena},
        {"pictureArena", BuildPictureArena},
    };
    const auto found = kBuilders.find(kind);
    if (found == kBuilders.end()) throw Error(Format("There is no \"{0}\" segment", kind));
    return found->second;
}

}  // namespace

void BuildSegments(CourseKit& kit, const std::vector<Segment>& segments) {
    // A recording can't hold a step of over 32 units, and a restore goes back a segment, a checkpoint and a fall.
    constexpr float kLongestSegment = 23;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        // With five segments, checkpoints come before the second, third and fourth, but not before
        // the last.
        if (i > 0 && i + 1 < segments.size()) BuildCheckpoint(kit);
        // Taken after the checkpoint, so that its length doesn't count towards the limit.
        const float startZ = kit.Cursor().z;
        BuilderOf(segment.Kind())(kit, segment);
        // Has to follow the builder, whose reads are what mark the numbers as used.
        segment.CheckAllUsed();
        if (kit.Cursor().z - startZ > kLongestSegment)
            throw Error(Format("A \"{0}\" segment is longer than {1}", segment.Kind(), kLongestSegment));
    }
}

}  // namespace zarn::content
