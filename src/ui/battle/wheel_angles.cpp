/*
 * Converts between wheel sections and rotations, wrapping angles into a single turn.
 */
#include "ui/battle/wheel_angles.h"

namespace zarn::ui::wheel {

namespace {

constexpr int kTurn = 360;

// A C++ remainder keeps its sign, so -45 first stays -45, then becomes 315.
int Wrap(int angle) {
    return ((angle % kTurn) + kTurn) % kTurn;
}

}  // namespace

int StartAngle(int startPosition) {
    return kSectionAngle * startPosition;
}

int TurnToTop(int currentAngle, int section) {
    return Wrap(-(currentAngle + section * kSectionAngle));
}

int StopAngle(int currentAngle, int targetSection, int jitter) {
    return currentAngle + TurnToTop(currentAngle, targetSection) + jitter + kFullTurns * kTurn;
}

// Half a section rounds down to 22, so section 0 holds from -22 to 22, which covers the whole
// jitter; 23 wraps to 359 and gives 7.
int SectionAt(int angle) {
    const int halfSection = kSectionAngle / 2;
    return Wrap(halfSection - angle) / kSectionAngle % kSections;
}

}  // namespace zarn::ui::wheel
