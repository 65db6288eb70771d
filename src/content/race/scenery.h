#pragma once

#include "content/race/course_kit.h"

namespace zarn::content {

/// Surrounds a finished course with a sea at `seaLevel`, islands of its theme, clouds and balloons.
void BuildScenery(CourseKit& kit, float seaLevel);

}  // namespace zarn::content
