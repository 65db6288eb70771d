/*
 * Runs the monsters' state machines against a scripted skill, navigation and body, so that a test
 * decides when a skill is ready or a walk has arrived. Make builds a controller and ties it to the
 * fixture's monster; Run then advances time frame by frame and updates the machine after each.
 * What the machine decides shows up in the stubs as a target point, a cleared target or a started
 * skill. The tests change the creatures or stubs between runs and read the stubs' counters.
 */
#include "scene/ai/monster_ai.h"

#include <gmock/gmock.h>

#include "model/battle/ai_creature.h"
#include "scene/ai/navigation.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

/// A skill that runs for as long as the test says.
class SkillStub final : public CreatureSkill {
public:
    explicit SkillStub(bool ready = true) : ready(ready) {}
    const SkillDef& Def() const override { return def_; }
    // Does not look at CanStart, so a start at the wrong moment still shows in `starts`. The skill
    // then stays active until Halt or the test ends it.
    void Start() override {
        active = true;
        ++starts;
    }
    void Update(float) override {}
    void UpdateCooldown(float) override {}
    void SetOnCooldown() override {}
    void SetParamModifier(float) override {}
    void SetTriggerAgent(Agent*) override {}
    void SetRange(float) override {}
    void Halt() override { active = false; }
    bool IsActive() const override { return active; }
    bool CanStart() const override { return ready && !active; }
    uint8_t AnimationTypeId() const override { return 1; }
    float Range() const override { return 1; }
    float SqrRange() const override { return 1; }

    bool ready;
    bool active = false;
    int starts = 0;

private:
    SkillDef def_;
};

class NavigationStub final : public Navigation {
public:
    void InstantMove(Vector3) override {}
    void SetDirection(Vector3) override {}
    void StopDirectedMovement() override {}
    void SetTargetPoint(Vector3 point) override {
        // An unreachable point is counted but not kept, so the counter shows attempts and `target`
        // shows what was accepted.
        if (reachable) target = point;
        ++targetsSet;
    }
    void ClearTarget() override {
        target.reset();
        ++clears;
    }
    float GetCurrentSpeedValue() const override { return 0; }
    std::optional<Vector3> GetDirection() const override { return std::nullopt; }
    bool CanReachPoint(Vector3) const override { return reachable; }
    NavMeshHit GetRaycastHit(Vector3) const override { return {}; }
    // Having no target counts as having arrived; with one, the test decides through `arrived`.
    bool IsNearTarget() const override { return !target || arrived; }
    void SetPaused(bool) override {}

    std::optional<Vector3> target;
    bool reachable = true;
    bool arrived = false;
    int targetsSet = 0;
    int clears = 0;
};

/// Does what the monster's behaviour does for its AI.
class BodyStub final : public MonsterBody {
public:
    explicit BodyStub(AiCreature& creature) : creature_(creature) {}
    bool IsWeaponActive() const override { return creature_.IsCurrentSkillActive(); }
    void SelectSkill(int index) override { creature_.SelectSkill(index); }
    void StartCurrentSkill() override {
        // A monster may have no skill selected, in which case a start does nothing.
        if (creature_.currentSkill) creature_.currentSkill->Start();
    }
    // What only the movement tricks ask.
    void InstantMove(const DVector3&) override {}
    void PlaceAt(double, double) override {}
    DVector3 ProbeWalkable(const DVector3&, const DVector3& to) const override { return to; }
    void Jump(const DVector3&, float, float, const std::string&, float, Callback<void()>) override {}
    void HandleSkillStage(int) override {}
    void SetModelDepth(float) override {}
    void EnableNavigation(bool) override {}

private:
    AiCreature& creature_;
};

config::CreatureDef Walker(float maxSpeed = 2) {
    config::CreatureDef def;
    def.prefab = "Walker";
    def.maxSpeed = maxSpeed;
    return def;
}

class MonsterAiTest : public test::EngineFixture {
protected:
    std::shared_ptr<SkillStub> AddSkill(bool ready = true) {
        auto skill = std::make_shared<SkillStub>(ready);
        // Works on a copy of the list and hands the whole of it back, so skills added earlier are
        // kept.
        Skills skills = monster->skills;
        skills.push_back(skill);
        monster->SetSkills(skills);
        return skill;
    }

    // Builds the controller in `fsm`, replacing the previous one, so a reference from an earlier
    // Make must not be used afterwards.
    template <class Controller>
    Controller& Make(const config::CfgRecord& params = {}) {
        // Controllers that accept a config record receive `params`; for the others it is ignored.
        if constexpr (std::is_constructible_v<Controller, const config::CfgRecord&>) {
            fsm = std::make_shared<Controller>(params);
        } else {
            fsm = std::make_shared<Controller>();
        }
        // A null navigation stands for a monster that cannot be guided. Tests must set
        // withNavigation before they call Make.
        fsm->Init(body, *monster, withNavigation ? &navigation : nullptr);
        return static_cast<Controller&>(*fsm);
    }

    /// Once a frame, as the monster's behaviour does.
    void Run(double seconds) {
        // The margin absorbs rounding in the frame times, which could otherwise cost an extra
        // frame and update.
        const double end = Time::RealTime() + seconds - 1e-6;
        while (Time::RealTime() < end) {
            RunFrames();
            fsm->Update();
        }
    }

    // Comes before the creatures built from it. Tests change maxSpeed here after that and expect
    // the AI to act on the new value.
    config::CreatureDef def = Walker();
    std::shared_ptr<AiCreature> monster = std::make_shared<AiCreature>(7, def);
    std::shared_ptr<AiCreature> hero = std::make_shared<AiCreature>(1, def);
    // Holds a reference to the monster, which must therefore be declared above it.
    BodyStub body{*monster};
    NavigationStub navigation;
    bool withNavigation = true;
    std::shared_ptr<BotFsmController> fsm;
};

TEST_F(MonsterAiTest, AMonsterWakesFromItsFirstWaitWithinAMomentOrAtOnceWhenSpawned) {
    auto& chaser = Make<FsmChaser>();
    EXPECT_TRUE(chaser.IsUnaware());
    Run(0.15);
    EXPECT_TRUE(chaser.IsUnaware());
    // Still unaware after 0.15 s and awake by 0.85 s, so the length of the first wait may lie
    // anywhere between.
    Run(0.7);
    EXPECT_FALSE(chaser.IsUnaware());

    auto& spawned = Make<FsmChaser>();
    spawned.ForceInitialWait();
    EXPECT_FALSE(spawned.IsUnaware());
    State* const now = spawned.currentState;
    // The second call finds the monster already out of its wait, and must not push it into yet
    // another state.
    spawned.ForceInitialWait();
    EXPECT_EQ(spawned.currentState, now) << "outside the wait it changes nothing";
}

TEST_F(MonsterAiTest, AChaserWalksAtItsTargetWhileItsSkillIsNotReadyAndStrikesWhenItIs) {
    const auto bite = AddSkill(false);
    monster->SelectSkill(0);
    monster->target = hero.get();
    hero->pos.Set(5, 0, 3);
    // Skips the first wait, so the times below count from the start of the chase.
    Make<FsmChaser>().ForceInitialWait();
    Run(0.1);
    ASSERT_TRUE(navigation.target);
    EXPECT_EQ(*navigation.target, Vector3(5, 0, 3));
    hero->pos.Set(6, 0, 3);
    // At 0.3 s the old point still stands. By 0.7 s the half-second refresh has come round and the
    // hero's new place is taken.
    Run(0.2);
    EXPECT_EQ(*navigation.target, Vector3(5, 0, 3)) << "the destination follows every 0.5 s";
    Run(0.4);
    EXPECT_EQ(*navigation.target, Vector3(6, 0, 3));

    bite->ready = true;
    Run(0.05);
    EXPECT_FALSE(navigation.target) << "a ready skill stops it where it is";
    EXPECT_EQ(bite->starts, 1);
    // The stub's skill never ends by itself, so CanStart stays false and a second start would be
    // the AI's mistake.
    Run(0.5);
    EXPECT_EQ(bite->starts, 1) << "not while the attack runs";
}

TEST_F(MonsterAiTest, AMonsterWithoutSkillsNeitherStrikesNorStopsThinking) {
    monster->target = hero.get();
    hero->pos.Set(3, 0, 3);
    for (const bool shooter : {false, true}) {
        // The two Make calls return different types; casting both to void lets them share one
        // conditional expression.
        shooter ? (void)Make<FsmWanderingShooter>() : (void)Make<FsmChaser>();
        fsm->ForceInitialWait();
        // Every walk counts as finished at once, so three seconds are enough for several rounds of
        // wandering.
        navigation.arrived = true;
        Run(3);
        EXPECT_EQ(monster->currentSkill, nullptr);
        EXPECT_FALSE(monster->IsCurrentSkillActive());
    }
    EXPECT_GT(navigation.targetsSet, 1) << "the shooter went on wandering after each failed attack";
}

TEST_F(MonsterAiTest, ASeriesOfOneToThreeAttacksIsDrawnAnewEachTime) {
    const auto shot = AddSkill();
    Make<FsmChaser>();
    State& done = fsm->MakeState();
    State& attack = fsm->MakeState();
    // The state leads to `done` when its series is over, so the starts counted until then are the
    // length of the series.
    attack.AddAction<RepeatedAttackAction>(done, 1, 3, true);
    std::set<int> lengths;
    // If the three lengths are equally likely, forty series miss a given one with a chance of
    // (2/3)^40, about one in eleven million.
    for (int series = 0; series < 40; ++series) {
        fsm->currentState = &attack;
        shot->starts = 0;
        // The cap keeps a series that never ends from hanging the test; the assertion after the
        // loop then fails instead.
        for (int update = 0; update < 20 && fsm->currentState == &attack; ++update) {
            fsm->Update();
            shot->active = false;  // Each attack is over by the next update.
        }
        ASSERT_EQ(fsm->currentState, &done);
        lengths.insert(shot->starts);
    }
    EXPECT_EQ(lengths, (std::set<int>{1, 2, 3}));
}

TEST_F(MonsterAiTest, AnImmobileOrUnguidedMonsterRestsInsteadOfWandering) {
    def.maxSpeed = 0;
    const auto shot = AddSkill();
    Make<FsmWanderingShooter>().ForceInitialWait();
    Run(1);
    EXPECT_EQ(navigation.targetsSet, 0);
    EXPECT_GE(shot->starts, 1) << "it shoots from where it stands";

    def.maxSpeed = 2;
    // The second half has speed again but no navigation. The counter is still 0 from the first
    // half, so one check serves for both.
    withNavigation = false;
    Make<FsmPeacefulWander>().ForceInitialWait();
    Run(1);
    EXPECT_EQ(navigation.targetsSet, 0);
}

TEST_F(MonsterAiTest, AWanderWithNowhereToGoOnStaysQuietly) {
    def.maxSpeed = 0;
    Make<FsmChaser>();
    State& roaming = fsm->MakeState();
    // With no next state to go to, a wander that cannot begin has to leave the machine where it
    // is.
    roaming.AddAction<NavMeshWanderAction>(nullptr, 4, 6);
    fsm->currentState = &roaming;
    Run(0.5);
    EXPECT_EQ(fsm->currentState, &roaming);
    EXPECT_EQ(navigation.targetsSet, 0);
}

TEST_F(MonsterAiTest, AWanderGivesUpATargetThatTakesTooLong) {
    monster->speed = 2;
    Make<FsmPeacefulWander>().ForceInitialWait();
    Run(0.05);
    ASSERT_EQ(navigation.targetsSet, 1);
    // `arrived` stays false, so nothing but the time limit can end the walk. At 2.85 s the first
    // target holds; by 3.55 s the 3 s limit and the 0.4 s rest have both passed.
    Run(2.8);
    EXPECT_EQ(navigation.targetsSet, 1) << "6 m at 2 m/s may take 3 s";
    Run(0.7);
    EXPECT_EQ(navigation.targetsSet, 2) << "a rest of 0.4 s, then the next point";
}

TEST_F(MonsterAiTest, AChaseEndsOnlyAfterTheAttackThatIsUnderWay) {
    config::CfgRecord params;
    params.Set("chaseDuration", 0.5);
    // Long enough that the skill delay cannot say yes a second time and start a new chase during
    // the test.
    params.Set("skillDelay", 100.0);
    const auto bite = AddSkill(false);
    monster->SelectSkill(0);
    monster->target = hero.get();
    hero->pos.Set(4, 0, 4);
    auto& chaser = Make<FsmWanderChaser>(params);
    Run(0.05);  // The skill delay says yes at once: the chase begins.
    bite->ready = true;
    Run(0.1);
    ASSERT_TRUE(bite->active);
    // While the bite runs the machine may not switch, and so the decision that would end the chase
    // has no effect yet.
    EXPECT_FALSE(chaser.CanSwitchState());
    State* const chase = chaser.currentState;
    // More than 1.1 s have now passed since the chase began, well beyond its 0.5 s.
    Run(1);
    EXPECT_EQ(chaser.currentState, chase) << "the chase's time is up, but the bite goes on";
    bite->active = false;
    Run(0.05);
    EXPECT_NE(chaser.currentState, chase);
}

TEST_F(MonsterAiTest, ADeadMonsterStopsThinkingForGood) {
    const auto bite = AddSkill();
    Make<FsmChaser>().ForceInitialWait();
    monster->active = false;
    Run(0.5);
    EXPECT_FALSE(fsm->active);
    EXPECT_EQ(bite->starts, 0);
    // Reviving the creature does not restart its machine: `active` on the controller was cleared
    // and stays so.
    monster->active = true;
    Run(0.5);
    EXPECT_FALSE(fsm->active);
}

TEST_F(MonsterAiTest, ATargetOutOfChaseRangeIsDropped) {
    NavMeshTargetInRangeDecision inRange;
    Make<FsmChaser>();
    monster->target = hero.get();
    hero->pos.Set(0, 0, 7.9);
    EXPECT_TRUE(inRange.Decide(*fsm));
    // The limit itself is outside: 7.9 is in range, exactly 8 is not. Saying no also clears the
    // monster's target and the navigation's, so this decision is more than a question.
    hero->pos.Set(0, 0, 8);
    navigation.target = Vector3(1, 0, 1);
    EXPECT_FALSE(inRange.Decide(*fsm));
    EXPECT_FALSE(monster->target);
    EXPECT_FALSE(navigation.target);
}

TEST_F(MonsterAiTest, TheSpareBuildingBlocksDoWhatTheySay) {
    const auto bite = AddSkill(false);
    monster->SelectSkill(0);
    Make<FsmChaser>();
    NavMeshAttackAction attack;
    // The action checks readiness itself, as the stub's Start would not refuse.
    attack.Act(*fsm);
    EXPECT_EQ(bite->starts, 0) << "not before the skill is ready";
    bite->ready = true;
    attack.Act(*fsm);
    EXPECT_EQ(bite->starts, 1);

    EXPECT_FALSE(LowHealthDecision().Decide(*fsm));
    EXPECT_TRUE(NavMeshDetectTargetDecision().Decide(*fsm));
    GameObject& eye = GameObject::Create("Monster");
    eye.AddChild("Model");
    GameObject& ahead = GameObject::Create("Ahead");
    ahead.SetPosition({1, 0, 3});
    GameObject& behind = GameObject::Create("Behind");
    behind.SetPosition({0, 0, -3});
    // The unturned eye looks along +z, so a point at z = 3 is ahead even when 1 to the side, and z
    // = -3 is behind.
    EXPECT_TRUE(NavMeshDetectTargetDecision::IsInFront(eye, ahead));
    EXPECT_FALSE(NavMeshDetectTargetDecision::IsInFront(eye, behind));
}

TEST_F(MonsterAiTest, StatesAreFoundByTypeAndATypeIsTakenOnce) {
    auto& chaser = Make<FsmChaser>();
    BotState& attack = chaser.AddState(chaser.MakeState<BotAttackState>());
    // Making a second attack state is allowed; adding it is what throws, since lookup by type
    // needs one state per type.
    EXPECT_THROW(chaser.AddState(chaser.MakeState<BotAttackState>()), std::exception);
    EXPECT_FALSE(chaser.TransitToState(BotStateType::Escape));
    EXPECT_TRUE(chaser.TransitToState(BotStateType::Attack));
    EXPECT_EQ(chaser.currentState, &attack);
    // Unlike a switch by state pointer, which enters the current state again, a switch by type to
    // the current one is refused with false.
    EXPECT_FALSE(chaser.TransitToState(BotStateType::Attack)) << "already there";
    EXPECT_TRUE(chaser.ContainsState(BotStateType::Attack));

    BotState& escape = chaser.AddState(chaser.MakeState<BotEscapeState>());
    chaser.ForceState(BotStateType::Escape);
    EXPECT_EQ(chaser.currentState, &escape);
    EXPECT_EQ(chaser.GetCurrentStateType(), BotStateType::Escape);
}

}  // namespace
}  // namespace zarn::battle
