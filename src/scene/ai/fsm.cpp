/*
 * Runs a state machine one update at a time: the current state acts and asks its transitions, then
 * the any state does the same. The controller passes itself down, and actions and transitions
 * switch states through it. A switch takes effect at once, so `currentState` can change while the
 * old state's pass runs on.
 */
#include "scene/ai/fsm.h"

#include "engine/core/console.h"
#include "engine/core/error.h"

namespace zarn::battle {

State& State::AddTransition(std::unique_ptr<Decision> decision, State* trueState, State* falseState) {
    transitions_.push_back({std::move(decision), trueState, falseState});
    return *this;
}

void State::UpdateState(FsmController& controller, bool canSwitch) {
    Act(controller);
    if (canSwitch) CheckTransitions(controller);
}

void State::OnEnter(FsmController&) {
    for (const Transition& transition : transitions_) transition.decision->Init();
}

void State::Act(FsmController& controller) {
    for (const auto& action : actions_) action->Act(controller);
}

void State::CheckTransitions(FsmController& controller) {
    for (const auto& [decision, trueState, falseState] : transitions_) {
        if (State* target = decision->Decide(controller) ? trueState : falseState) controller.TransitToState(target);
    }
}

void FsmController::Update() {
    if (!active) return;
    if (!currentState) throw Error("The state machine has no current state");
    currentState->UpdateState(*this, CanSwitchState());
    // Asked afresh, since the current state's actions may just have changed the answer.
    anyState.UpdateState(*this, CanSwitchState());
}

void FsmController::TransitToState(State* nextState) {
    if (!nextState) return Console::LogError("Can't transit to null state!");
    if (nextState == &anyState) return Console::LogError("Can't transit to 'anyState'!");
    // Both hooks still find the old state in `currentState`.
    if (currentState) currentState->OnExit(*this);
    nextState->OnEnter(*this);
    currentState = nextState;
}

}  // namespace zarn::battle
