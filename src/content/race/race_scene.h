#pragma once

#include "content/race/course.h"

namespace zarn::content {

/// Registers each course of "assets/courses" as the scene of its name. The skins must be registered too.
void RegisterRaceScenes();

/// Fills the empty scene with a race on this course.
void BuildRaceScene(const Course& course);

}  // namespace zarn::content
