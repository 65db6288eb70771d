#pragma once

#include <memory>
#include <utility>
#include <vector>

// A small state machine that knows nothing of the game. Actions and decisions keep their own timers, so each belongs
// to one state of one machine.

namespace zarn::battle {

class FsmController;
class State;

/// What a state does at every update.
class StateAction {
public:
    virtual ~StateAction() = default;
    virtual void Act(FsmController& controller) = 0;
};

class Decision {
public:
    virtual ~Decision() = default;
    /// When its state is entered. The first state and the any state are never entered.
    virtual void Init() {}
    virtual bool Decide(FsmController& controller) = 0;
};

/// A null state means staying.
struct Transition {
    std::unique_ptr<Decision> decision;
    State* trueState = nullptr;
    State* falseState = nullptr;
};

class State {
public:
    virtual ~State() = default;

    template <class Kind, class... Args>
    State& AddAction(Args&&... args) {
        actions_.push_back(std::make_unique<Kind>(std::forward<Args>(args)...));
        return *this;
    }
    State& AddTransition(std::unique_ptr<Decision> decision, State* trueState, State* falseState = nullptr);

    /// A switch stops neither the remaining actions nor the remaining transitions, so the last switch wins.
    void UpdateState(FsmController& controller, bool canSwitch);

    virtual void OnEnter(FsmController& controller);
    virtual void OnExit(FsmController&) {}

private:
    void Act(FsmController& controller);
    void CheckTransitions(FsmController& controller);

    std::vector<std::unique_ptr<StateAction>> actions_;
    std::vector<Transition> transitions_;
};

/// Owns a machine's states and runs it. Whoever builds the machine sets `currentState`.
class FsmController {
public:
    virtual ~FsmController() = default;

    virtual void Update();
    /// While false, actions go on but no decision is asked.
    virtual bool CanSwitchState() const { return true; }
    /// Going to the current state enters it again.
    void TransitToState(State* nextState);

    template <class Kind = State, class... Args>
    Kind& MakeState(Args&&... args) {
        return static_cast<Kind&>(*ownedStates_.emplace_back(std::make_unique<Kind>(std::forward<Args>(args)...)));
    }

    State anyState;  ///< Updated after the current state, whichever that is.
    State* currentState = nullptr;
    bool active = true;

private:
    std::vector<std::unique_ptr<State>> ownedStates_;
};

}  // namespace zarn::battle
