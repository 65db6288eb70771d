#pragma once

namespace zarn::ui {

/// The turns of a fortune wheel, in degrees about its face. Section i sits at i × 45 on the wheel, so it stands under
/// the pointer when the wheel's rotation is -i × 45.
namespace wheel {

inline constexpr int kSections = 8;
inline constexpr int kSectionAngle = 45;
inline constexpr int kFullTurns = 8;
/// How far from a section's centre the wheel may stop, so that it never looks rigged.
inline constexpr int kStopSpreadBelow = 21;
inline constexpr int kStopSpreadAbove = 20;
inline constexpr int kStartPositions = 7;

/// The wheel's rotation before a spin, for a start position from 0 to 6.
int StartAngle(int startPosition);
/// The turn, from 0 to 359, that brings `section` under the pointer from `currentAngle`.
int TurnToTop(int currentAngle, int section);
/// The absolute rotation at which a spin from `currentAngle` ends: eight full turns plus the turn to the target,
/// shifted by `jitter` degrees (from -21 to 20).
int StopAngle(int currentAngle, int targetSection, int jitter);
/// The section under the pointer at `angle`, which may be any number of turns.
int SectionAt(int angle);

}  // namespace wheel
}  // namespace zarn::ui
