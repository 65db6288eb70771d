/*
 * Fetches the shared scene lookup from the game register on each call.
 */
#include "scene/runner/scene_objects.h"

#include "foundation/game_register.h"

namespace zarn::battle {

SceneObjects& SceneObjects::Current() {
    return GameRegister::Get<SceneObjects>();
}

}  // namespace zarn::battle
