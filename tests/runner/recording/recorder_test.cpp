/*
 * Drives the run recorder and the replay input handler by hand, one 0.1 s step at a time, and
 * compares the stored or replayed data with times worked out from those steps. The recorder tests
 * push inputs through the fixture's Update, which lets time pass, moves the runner and only then
 * records, so a state shows where the runner stands in that same update. The replay test goes the
 * other way: it builds a record itself, hands it to a handler below a rival, and reads back
 * actions and positions after each manual update.
 */
#include <gmock/gmock.h>

#include "engine/character/character_actor.h"
#include "foundation/game_settings.h"
#include "runner/recording/ccp_replay_input_handler.h"
#include "runner/recording/ccp_run_recorder.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FloatNear;

constexpr float kFrame = 0.1f;

class RecorderTest : public FoundationFixture {
protected:
    // A constant velocity, so that the recorded states can be checked for carrying the body's
    // velocity and not one worked out from the position steps.
    RecorderTest() { body.velocity = {0, 0, 4}; }

    /// One update of 0.1 s with this input, the runner one step further.
    void Update(CcpRunRecorder& recorder, Vector2 movement, bool jumped = false) {
        RunFor(kFrame);
        // The runner's z equals the number of updates so far, which lets a test tell from a
        // position alone in which update a state was taken.
        runner.SetPosition(Vector3(0, 0, static_cast<float>(++updates)));
        recorder.RecordInput({.movement = movement, .jump = {.value = jumped, .started = jumped}});
    }

    GameObject& runner = GameObject::Create("Runner");
    Rigidbody& body = runner.Add<Rigidbody>(BodyType::Kinematic);
    int updates = 0;
};

// Recorded time starts at StartRecord, so the five drifting inputs fall at 0.1 to 0.5 s, the jump
// at 0.6 s and the last idle updates at 0.7 to 0.9 s.
TEST_F(RecorderTest, OnlyAMovementChangeOfMoreThanATenthIsRecordedAndStatesComeEveryQuarterSecond) {
    CcpRunRecorder recorder(4, {.speedBonus = 0.2f}, runner, 0.25f);
    Update(recorder, {0.5f, 0});  // Not started: nothing counts.
    recorder.StartRecord();
    for (const float x : {0.09f, 0.04f, 0.08f, 0.12f, 0.23f}) Update(recorder, {x, 0});
    Update(recorder, {0.23f, 0}, true);
    for (int frame = 0; frame < 3; ++frame) Update(recorder, {0.23f, 0});
    recorder.StopRecord(true);
    // The second stop must change nothing: the run stays finished, and no further stop move is
    // added.
    recorder.StopRecord(false);

    const RunRecord& rec = *recorder.GetRecord();
    EXPECT_EQ(rec.Meta.serialVersion, 3u);
    EXPECT_EQ(rec.Meta.startIndex, 4);
    EXPECT_EQ(rec.CharParams.speedBonus, 0.2f);
    EXPECT_TRUE(rec.Meta.finished);
    // Nine updates of 0.1 s make 0.9 s; stopping adds another half second to the total.
    EXPECT_NEAR(rec.Meta.totalTime, 0.9f + 0.5f, 1e-4f);
    // The drift of 0.04 a frame is recorded once it has reached 0.12; the stop move ends the list.
    EXPECT_THAT(rec.Moves, ElementsAre(Field(&MoveRec::dir, Vector2(0.12f, 0)), Field(&MoveRec::dir, Vector2(0.23f, 0)),
                                       Field(&MoveRec::dir, Vector2(0, 0))));
    EXPECT_NEAR(rec.Moves[0].time, 0.4f, 1e-4f);
    EXPECT_THAT(rec.Jumps, ElementsAre(Field(&JumpRec::time, FloatNear(0.6f, 1e-4f))));
    // At the first update after each quarter of a second.
    EXPECT_THAT(rec.States, ElementsAre(Field(&StateRec::time, FloatNear(0.3f, 1e-4f)),
                                        Field(&StateRec::time, FloatNear(0.6f, 1e-4f)),
                                        Field(&StateRec::time, FloatNear(0.9f, 1e-4f))));
    // Where the runner was in those updates, the one before the start included.
    EXPECT_EQ(rec.States[1].pos, Vector3(0, 0, 7));
    EXPECT_EQ(rec.States[1].velocity, Vector3(0, 0, 4));
}

// Teleport recording follows the RestoreOnFall setting. The call before StartRecord must leave
// nothing behind, so the list holds one entry, not two, when the setting is on.
TEST_F(RecorderTest, TeleportsAreKeptOnlyWhileFallsRestoreAndAnAbortedRunIsGone) {
    for (const bool restoreOnFall : {true, false}) {
        GameSettings::Current().RestoreOnFall = restoreOnFall;
        CcpRunRecorder recorder(0, {}, runner, 0.25f);
        recorder.RecordTeleport({1, 2, 3});
        recorder.StartRecord();
        Update(recorder, {});
        recorder.RecordTeleport({4, 5, 6});
        EXPECT_EQ(recorder.GetRecord()->useTeleports, restoreOnFall);
        EXPECT_EQ(recorder.GetRecord()->Teleports.size(), restoreOnFall ? 1u : 0u);
        recorder.AbortRecord();
        EXPECT_EQ(recorder.GetRecord(), nullptr);
        // After an abort there is no record to write to, so a late stop or teleport has to pass
        // without effect.
        recorder.StopRecord(true);
        recorder.RecordTeleport({7, 8, 9});
    }
}

TEST_F(RecorderTest, AReplayAnswersWithWhatHasFallenDueAndPutsTheRivalOnItsStates) {
    GameObject& rival = GameObject::Create("Rival");
    rival.Add<Rigidbody>(BodyType::Kinematic);
    rival.Add<CharacterActor>();
    // The handler sits on a child, while the body and actor it moves are on the rival above it.
    auto& replay = rival.AddChild("Brain").Add<CcpReplayInputHandler>();
    auto rec = std::make_shared<RunRecord>(RunRecordMeta{.serialVersion = 3}, model::CharacterParams{});
    rec->AddMove(0.15f, {1, 0});
    rec->AddMove(0.25f, {0, 1});
    rec->AddJump(0.22f);
    rec->AddJump(0.24f);
    rec->AddState({0.12f, {1, 0, 1}, {0, 0, 3}});
    rec->AddState({0.18f, {1, 0, 2}, {0, 0, 5}});
    rec->AddState({0.35f, {1, 0, 7}, {0, 0, 6}});
    rec->AddStop(0.45f, true);
    replay.SetRecord(rec);

    RunFor(0.3);
    replay.UpdateManual();  // Nothing moves before the start.
    EXPECT_EQ(replay.GetVector2(kMovementAction), Vector2());
    replay.StartReplay();
    std::vector<std::pair<Vector2, bool>> inputs;
    std::vector<float> places;
    // Updates fall at 0.1 to 0.6 s. The second has passed the move of 0.15 s and both early
    // states, the third the move of 0.25 s and the two jumps, the fourth the state of 0.35 s, and
    // the fifth the stop of 0.45 s.
    for (int update = 0; update < 6; ++update) {
        RunFor(kFrame);
        replay.UpdateManual();
        inputs.emplace_back(replay.GetVector2(kMovementAction), replay.GetBool(kJumpAction));
        places.push_back(rival.Position().z);
    }
    // Two jumps due in one update are one jump; of two states due at once the later stands.
    EXPECT_THAT(inputs, ElementsAre(std::pair(Vector2(), false), std::pair(Vector2(1, 0), false),
                                    std::pair(Vector2(0, 1), true), std::pair(Vector2(0, 1), false),
                                    std::pair(Vector2(), false), std::pair(Vector2(), false)));
    EXPECT_EQ(places[1], 2);
    EXPECT_EQ(places[3], 7);
    EXPECT_EQ(rival.Get<Rigidbody>().velocity, Vector3(0, 0, 6));
    // Asking for a value that the replay does not supply under that name gives false or a zero
    // vector.
    EXPECT_FALSE(replay.GetBool("Movement"));
    EXPECT_EQ(replay.GetVector2("Camera"), Vector2());
}

}  // namespace
}  // namespace zarn::test
