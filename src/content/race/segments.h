#pragma once

#include "content/race/course_kit.h"

// Every kind of segment. Each builds from the kit's cursor and leaves the cursor at its far edge; its numbers and their
// defaults are the first lines of its function.

namespace zarn::content {

/// Builds the segments in order, with a checkpoint between each two. Throws for an unknown kind or number.
void BuildSegments(CourseKit& kit, const std::vector<Segment>& segments);

// ground_segments.cpp
void BuildStart(CourseKit& kit, const Segment& segment);
void BuildFinish(CourseKit& kit, const Segment& segment);
void BuildCheckpoint(CourseKit& kit);
void BuildRamp(CourseKit& kit, const Segment& segment);
void BuildHurdles(CourseKit& kit, const Segment& segment);
void BuildZigzag(CourseKit& kit, const Segment& segment);
void BuildSpring(CourseKit& kit, const Segment& segment);
void BuildDash(CourseKit& kit, const Segment& segment);

// moving_segments.cpp
void BuildStones(CourseKit& kit, const Segment& segment);
void BuildDiscs(CourseKit& kit, const Segment& segment);
void BuildFerries(CourseKit& kit, const Segment& segment);
void BuildBelts(CourseKit& kit, const Segment& segment);
void BuildCrossBelts(CourseKit& kit, const Segment& segment);
void BuildVanishing(CourseKit& kit, const Segment& segment);
void BuildLogs(CourseKit& kit, const Segment& segment);
void BuildDoors(CourseKit& kit, const Segment& segment);
runner::ActionBasedPlatform& AddBelt(CourseKit& kit, Vector3 center, Vector2 size, Vector3 velocity, Color color);
/// `phase` is from 0 to 1 over being shown and then hidden, each for `seconds`.
void AddVanishingTile(CourseKit& kit, Vector3 center, Vector2 size, float seconds, float phase);

// hazard_segments.cpp
void BuildBumpers(CourseKit& kit, const Segment& segment);
void BuildPopUps(CourseKit& kit, const Segment& segment);
void BuildSweepers(CourseKit& kit, const Segment& segment);
void BuildPendulums(CourseKit& kit, const Segment& segment);
void BuildWindmills(CourseKit& kit, const Segment& segment);
void BuildPushers(CourseKit& kit, const Segment& segment);
void BuildRollers(CourseKit& kit, const Segment& segment);
runner::ActionBasedPlatform& AddSweeper(CourseKit& kit, Vector3 center, float radius, float degreesPerSecond);

// cannon_segments.cpp
void BuildCannons(CourseKit& kit, const Segment& segment);
void BuildBarrage(CourseKit& kit, const Segment& segment);
void BuildCannonArena(CourseKit& kit, const Segment& segment);

// arena_segments.cpp. An arena is a whole survival course.
void BuildSweeperArena(CourseKit& kit, const Segment& segment);
void BuildPictureArena(CourseKit& kit, const Segment& segment);
void MarkArena(CourseKit& kit, float radius, Vector3 spawnPoint = {});

}  // namespace zarn::content
