#include "engine/character/character_brain.h"

#include "engine/character/scene_controller.h"
#include "engine/core/time.h"

namespace zarn::inline engine {

void CharacterBrain::UpdateBrain(float) {
    actions_.movement = ClampLength(handler_->GetVector2(kMovementAction), 1);
    const bool jump = handler_->GetBool(kJumpAction);
    actions_.jump = {.value = jump, .started = jump && !actions_.jump.value};
    jumpLatched_ |= actions_.jump.started;
}

void CharacterBrain::Update() {
    UpdateBrain(Time::DeltaTime());
    // A press during a countdown would otherwise go off at the start.
    if (!SceneController::IsSimulating()) jumpLatched_ = false;
}

}  // namespace zarn::inline engine
