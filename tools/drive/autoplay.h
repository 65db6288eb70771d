#pragma once

#include <functional>

namespace zarn::drive {

class Driver;

/// `autoplay on|off`: while on, the runner's autopilot plays every race the game shows, round after round, through the
/// pad's left stick and its jump button, as a player's thumbs would. Between races it lets go of both. Returns the
/// switch, for commands of its own.
std::function<void(bool)> AddAutoplayCommand(Driver& driver);

}  // namespace zarn::drive
