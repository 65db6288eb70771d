/*
 * Looks the handler up afresh through the game context's level runner, so the answer follows a
 * change of level.
 */
#include "scene/controls/controls.h"
#include "scene/controls/input_handler.h"
#include "scene/runner/game_context.h"
#include "scene/runner/local_level_runner.h"

namespace zarn::battle {

InputHandler* CurrentLevelInputHandler() {
    const LocalLevelRunner* runner = GameContext::Current().levelRunner.Get();
    return runner ? runner->InputHandler() : nullptr;
}

}  // namespace zarn::battle
