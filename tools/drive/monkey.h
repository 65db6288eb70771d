#pragma once

#include <cstdint>
#include <functional>

namespace zarn::server {
class LocalServer;
}

namespace zarn::drive {

class Driver;

/// What the monkey needs of the game it plays.
struct MonkeyWorld {
    server::LocalServer& server;
    /// Ends the game without warning and starts it again, as `restart` does.
    std::function<void()> restart;
    /// Throws when the game's profile differs from the server's, as `synced` does.
    std::function<void()> checkSynced;
    /// Switches the autopilots, as `autoplay on|off` does.
    std::function<void(bool)> autoplay;
    uint64_t seed = 1;
};

/// `monkey SECONDS`: for so much game time it taps, drags and presses keys at random while the server delays, drops
/// and corrupts answers, now and then goes down, and the game is now and then killed. It taps what can be tapped far
/// more often than empty space, presses the back key often enough to leave any window, and lets the autopilots play
/// for a while now and then. It fails on a crash or an error that is not a network complaint, on a screen that no
/// input has changed for three minutes, and on a close that leaves its window in place four times over. At the end
/// the server answers faithfully again, and within a minute and a half the game must hold what the server holds,
/// without a new start.
void AddMonkeyCommand(Driver& driver, MonkeyWorld world);

}  // namespace zarn::drive
