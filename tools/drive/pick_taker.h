#pragma once

namespace zarn::drive {

class Driver;

/// `picks on|off|characters`: from here on, each ability pick of a chapter is taken as soon as its reel stops, with a
/// tap on the first offer that the pause menu would list, and the characters by the exit are passed by, their windows
/// closed, so that long waits in a chapter are not held up. `characters` passes the characters by and leaves the picks
/// to the script.
void AddPickCommand(Driver& driver);

}  // namespace zarn::drive
