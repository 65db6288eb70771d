/*
 * Feeds a recorded run back to a character as if it were live input. The brain first calls
 * UpdateManual, which compares the time since StartReplay with four cursors into the record, and
 * then reads the movement and jump that this left behind. States and teleports bypass the input
 * and move the body or the actor directly.
 */
#include "runner/recording/ccp_replay_input_handler.h"

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/time.h"

namespace zarn::runner {
namespace {

/// Moves the cursor past everything that is due, and gives the last of it.
template <class Rec>
const Rec* TakeDue(const std::vector<Rec>& recs, size_t& cursor, float time) {
    // With records at 0.1, 0.2 and 0.5 and a time of 0.3, the one at 0.2 is returned and the
    // cursor stops at 2. Null means that nothing new is due.
    const Rec* due = nullptr;
    while (cursor < recs.size() && recs[cursor].time <= time) due = &recs[cursor++];
    return due;
}

}  // namespace

void CcpReplayInputHandler::OnCreated() {
    if (const GameObject* bot = Node().Parent()) {
        body_ = bot->Find<Rigidbody>();
        actor_ = bot->Find<CharacterActor>();
    }
    if (!body_) Console::LogError("No body to replay on above " + Node().Path());
    if (!actor_) Console::LogError("No character actor to replay on above " + Node().Path());
}

void CcpReplayInputHandler::SetRecord(RunRecordPtr rec) {
    rec_ = std::move(rec);
    // Only this rewinds the cursors; StartReplay sets just the clock, so playing a record again
    // needs both calls.
    nextMove_ = nextJump_ = nextState_ = nextTeleport_ = 0;
}

void CcpReplayInputHandler::StartReplay() {
    startTime_ = Time::PreciseGameTime();
    started_ = true;
}

void CcpReplayInputHandler::UpdateManual() {
    if (!started_ || !rec_) return;
    const auto time = static_cast<float>(Time::PreciseGameTime() - startTime_);
    if (const MoveRec* move = TakeDue(rec_->Moves, nextMove_, time)) movement_ = move->dir;
    // A jump holds for a single update, while the movement above lasts until the next move record.
    jumping_ = TakeDue(rec_->Jumps, nextJump_, time) != nullptr;
    if (const StateRec* state = TakeDue(rec_->States, nextState_, time)) {
        body_->Node().SetPosition(state->pos);
        body_->velocity = state->velocity;
    }
    if (!rec_->useTeleports) return;
    if (const TeleportRec* teleport = TakeDue(rec_->Teleports, nextTeleport_, time)) actor_->Teleport(teleport->pos);
}

float CcpReplayInputHandler::GetFloat(std::string_view) const {
    throw Error("CcpReplayInputHandler.GetFloat is not implemented");
}

Vector2 CcpReplayInputHandler::GetVector2(std::string_view actionName) const {
    return actionName == kMovementAction ? movement_ : Vector2();
}

void ReplayCharacterBrain::UpdateBrain(float dt) {
    if (Time::Scale() == 0) return;
    // The cast holds because the constructor accepts no other kind of handler.
    static_cast<CcpReplayInputHandler&>(Handler()).UpdateManual();
    CharacterBrain::UpdateBrain(dt);
}

}  // namespace zarn::runner
