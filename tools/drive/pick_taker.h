#pragma once

namespace zarn::drive {

class Driver;

/// `picks on|off`: from here on, each ability pick of a chapter is taken as soon as its reel stops, with a tap on the
/// first offer that the pause menu would list, so that long waits in a chapter are not held up by level-ups.
void AddPickCommand(Driver& driver);

}  // namespace zarn::drive
