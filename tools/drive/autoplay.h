#pragma once

#include <functional>

namespace zarn::drive {

class Driver;

/// `autoplay on|off`: while on, the runner's autopilot plays every race the game shows, round after round, through the
/// pad's left stick and its jump button, as a player's thumbs would. Between races it lets go of both. Returns the
/// switch, for commands of its own.
/// `offers take|leave`: whether it also answers a chapter level's characters and revival window, or takes only the
/// picks and leaves the rest to the script.
/// `fall [SECONDS]`: steers the runner off the side of the course, as a player would, until it falls.
std::function<void(bool)> AddAutoplayCommand(Driver& driver);

}  // namespace zarn::drive
