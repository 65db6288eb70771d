/*
 * Looks the launcher up afresh at each call and turns a missing one into an exception, never a
 * null.
 */
#include "model/battle/missile_launcher.h"

#include <stdexcept>

#include "foundation/game_register.h"

namespace zarn::battle {

MissileLauncher& MissileLauncher::Current() {
    MissileLauncher* launcher = GameRegister::Find<MissileLauncher>();
    if (!launcher) throw std::logic_error("No level has registered its missile launcher");
    return *launcher;
}

}  // namespace zarn::battle
