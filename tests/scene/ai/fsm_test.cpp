/*
 * Pins down the order in which a state machine runs actions, asks decisions and switches states,
 * and how the timed actions and decisions count. The logged states, actions and decisions append
 * to one shared Journal, which the tests drain and compare with an expected sequence. Machine
 * turns the permission to switch into a flag a test can set. The timer tests reuse the same
 * machine, either updating it once a frame or passing it straight to Decide.
 */
#include "scene/ai/fsm.h"

#include <gmock/gmock.h>

#include "scene/ai/timers.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

using ::testing::ElementsAre;

/// Writes every call into one log, so that the order shows.
struct Journal {
    std::vector<std::string> lines;
};

class LoggedState final : public State {
public:
    LoggedState(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnEnter(FsmController& controller) override {
        journal_.lines.push_back("enter " + name_);
        // Logged before the base call, because the base initialises the state's decisions: "enter
        // a" has to precede "init a-leaves".
        State::OnEnter(controller);
    }
    void OnExit(FsmController&) override { journal_.lines.push_back("exit " + name_); }

private:
    Journal& journal_;
    std::string name_;
};

class LoggedAction final : public StateAction {
public:
    LoggedAction(Journal& journal, std::string name, State* switchTo = nullptr)
        : journal_(journal), name_(std::move(name)), switchTo_(switchTo) {}
    void Act(FsmController& controller) override {
        journal_.lines.push_back("act " + name_);
        // The switch happens inside Act, so the exit and enter lines follow this action's line at
        // once. Without a target the action just logs.
        if (switchTo_) controller.TransitToState(switchTo_);
    }

private:
    Journal& journal_;
    std::string name_;
    State* switchTo_;
};

class FixedDecision final : public Decision {
public:
    FixedDecision(Journal& journal, std::string name, bool answer)
        : journal_(journal), name_(std::move(name)), answer_(answer) {}
    void Init() override { journal_.lines.push_back("init " + name_); }
    bool Decide(FsmController&) override {
        journal_.lines.push_back("ask " + name_);
        return answer_;
    }

private:
    Journal& journal_;
    std::string name_;
    bool answer_;
};

class Machine final : public FsmController {
public:
    bool CanSwitchState() const override { return canSwitch; }
    bool canSwitch = true;
};

class FsmTest : public test::EngineFixture {
protected:
    LoggedState& Make(const std::string& name) { return machine.MakeState<LoggedState>(journal, name); }
    std::unique_ptr<Decision> Says(const std::string& name, bool answer) {
        return std::make_unique<FixedDecision>(journal, name, answer);
    }
    // Leaves the log empty, so the next call returns only what was written since this one.
    std::vector<std::string> Take() { return std::exchange(journal.lines, {}); }

    // Declared before the machine and so destroyed after it, since the machine's states and
    // decisions hold references to this log.
    Journal journal;
    Machine machine;
};

TEST_F(FsmTest, AStateWithNothingToDoIsKeptForever) {
    State& only = machine.MakeState();
    machine.currentState = &only;
    for (int i = 0; i < 5; ++i) machine.Update();
    EXPECT_EQ(machine.currentState, &only);
}

TEST_F(FsmTest, EveryTransitionIsAskedAndTheLastSwitchDecides) {
    LoggedState& start = Make("start");
    LoggedState& a = Make("a");
    LoggedState& b = Make("b");
    a.AddTransition(Says("a-leaves", true), &start);
    start.AddTransition(Says("to-a", true), &a)
        .AddTransition(Says("no", false), &start)
        .AddTransition(Says("to-b", true), &b);
    // Setting currentState directly skips OnEnter, which is why the log below has no "enter
    // start".
    machine.currentState = &start;
    machine.Update();
    // Moving to `a` midway does not end the round: the rest of start's decisions are still asked,
    // and the second yes leaves `a` for `b`. The decision of `a` is initialised on entry but not
    // asked in this update.
    EXPECT_THAT(Take(), ElementsAre("ask to-a", "exit start", "enter a", "init a-leaves", "ask no", "ask to-b",
                                    "exit a", "enter b"));
    EXPECT_EQ(machine.currentState, &b);
}

TEST_F(FsmTest, WhileSwitchingIsHeldActionsRunButNoDecisionIsAsked) {
    LoggedState& start = Make("start");
    LoggedState& other = Make("other");
    start.AddAction<LoggedAction>(journal, "start");
    start.AddTransition(Says("leave", true), &other);
    machine.anyState.AddAction<LoggedAction>(journal, "any");
    machine.currentState = &start;
    machine.canSwitch = false;
    machine.Update();
    // The any state acts after the current one, and "leave" is not asked although it would say
    // yes.
    EXPECT_THAT(Take(), ElementsAre("act start", "act any"));
    EXPECT_EQ(machine.currentState, &start);
}

TEST_F(FsmTest, AStateEnteredByAnActionActsFromTheNextUpdateAfterTheAnyState) {
    LoggedState& target = Make("target");
    LoggedState& start = Make("start");
    target.AddAction<LoggedAction>(journal, "target");
    start.AddAction<LoggedAction>(journal, "start", &target).AddAction<LoggedAction>(journal, "start-again");
    // The null target is never used, because this decision says no.
    start.AddTransition(Says("start-decision", false), nullptr);
    machine.anyState.AddAction<LoggedAction>(journal, "any");
    machine.currentState = &start;
    machine.Update();
    // After the switch, start still finishes its round with its second action and its decision.
    // The target's own action waits for the next update.
    EXPECT_THAT(Take(), ElementsAre("act start", "exit start", "enter target", "act start-again", "ask start-decision",
                                    "act any"));
    machine.Update();
    EXPECT_THAT(Take(), ElementsAre("act target", "act any"));
}

TEST_F(FsmTest, GoingToTheCurrentStateEntersItAgain) {
    LoggedState& start = Make("start");
    start.AddTransition(Says("stay", true), &start);
    machine.currentState = &start;
    machine.Update();
    // A switch to the same state is a full exit and entry, so its decisions are initialised
    // afresh, and a delay among them would count from zero again.
    EXPECT_THAT(Take(), ElementsAre("ask stay", "exit start", "enter start", "init stay"));
}

TEST_F(FsmTest, TheAnyStateAndNullAreRefused) {
    LoggedState& start = Make("start");
    machine.currentState = &start;
    machine.TransitToState(&machine.anyState);
    machine.TransitToState(nullptr);
    EXPECT_EQ(machine.currentState, &start);
    // Both refusals report an error and leave the current state without an exit or enter line.
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Can't transit to 'anyState'!", "Can't transit to null state!"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(FsmTest, AnInactiveMachineDoesNothing) {
    LoggedState& start = Make("start");
    start.AddAction<LoggedAction>(journal, "start");
    start.AddTransition(Says("leave", true), nullptr);
    machine.currentState = &start;
    machine.active = false;
    machine.Update();
    EXPECT_TRUE(Take().empty());
}

class TimersTest : public FsmTest {
protected:
    /// Once a frame, as its owner does.
    void UpdateEachFrame(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        const double end = Time::RealTime() + seconds - 1e-6;
        while (Time::RealTime() < end) {
            RunFrames();
            machine.Update();
        }
    }
};

TEST_F(TimersTest, AWaitCutShortGoesOnWithWhatRemained) {
    State& next = machine.MakeState();
    State& waiting = machine.MakeState();
    // Traced below: 0.3 s of waiting, 1 s elsewhere that does not count, then 0.15 s makes 0.45 s,
    // still short of 0.5. Another 0.1 s makes 0.55 s and the wait ends.
    waiting.AddAction<WaitAction>(0.5f, next);
    machine.currentState = &waiting;
    UpdateEachFrame(0.3);
    EXPECT_EQ(machine.currentState, &waiting);
    machine.currentState = &next;  // Another transition took it elsewhere for a while.
    RunFor(1);
    machine.currentState = &waiting;
    UpdateEachFrame(0.15);
    EXPECT_EQ(machine.currentState, &waiting) << "0.5 s have not yet been spent waiting";
    UpdateEachFrame(0.1);
    EXPECT_EQ(machine.currentState, &next);
}

TEST_F(TimersTest, ADelayCountsFromTheLatestEntry) {
    DelayDecision delay(1);
    RunFor(2);
    // Init restarts the count, so the 2 s before it are worth nothing: the answer is no at 0.9 s
    // and yes at 1.1 s.
    delay.Init();
    EXPECT_FALSE(delay.Decide(machine));
    RunFor(0.9);
    EXPECT_FALSE(delay.Decide(machine));
    RunFor(0.2);
    EXPECT_TRUE(delay.Decide(machine));
}

TEST_F(TimersTest, ASkillDelaySaysYesAtOnceThenOncePerPeriodAndABit) {
    SkillDelayDecision delay(1);
    EXPECT_TRUE(delay.Decide(machine));
    EXPECT_FALSE(delay.Decide(machine));
    int yes = 0;
    // 180 frames at 60 a second are 3 s. Periods of 1 to 1.5 s fit in two or three times, and each
    // yes adds 1 to the sum.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        RunFrames();
        yes += delay.Decide(machine);
    }
    EXPECT_GE(yes, 2) << "every 1 to 1.5 s";
    EXPECT_LE(yes, 3);
}

TEST_F(TimersTest, ATimeoutStandsStillWhileNobodyAsks) {
    TimeoutDecision timeout(0.5f);
    int yes = 0;
    // 24 frames come to 0.4 s, under the 0.5 s limit. The 3 s without a question add nothing, and
    // 9 more frames bring the asked time to 33 / 60 = 0.55 s, enough for one yes.
    for (int frame = 0; frame < 24; ++frame, RunFrames()) yes += timeout.Decide(machine);
    EXPECT_EQ(yes, 0) << "0.4 s asked";
    RunFor(3);
    for (int frame = 0; frame < 9; ++frame, RunFrames()) yes += timeout.Decide(machine);
    EXPECT_EQ(yes, 1) << "0.55 s asked";
}

}  // namespace
}  // namespace zarn::battle
