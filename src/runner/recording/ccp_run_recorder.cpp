/*
 * Turns a run in progress into a record: changes of input, jumps and teleports as they come, and
 * the body's position and velocity about once per sync period. No event is written before the
 * start, from which all times count. Stopping adds the closing move, and aborting lets go of the
 * record.
 */
#include "runner/recording/ccp_run_recorder.h"

#include "engine/core/time.h"
#include "foundation/game_settings.h"

namespace zarn::runner {

CcpRunRecorder::CcpRunRecorder(int startIndex, const model::CharacterParams& charParams, GameObject& player,
                               float syncPeriod)
    : body_(player.Get<Rigidbody>()),
      rec_(std::make_shared<RunRecord>(static_cast<uint8_t>(startIndex), charParams)),
      syncPeriod_(syncPeriod),
      nextSyncTime_(syncPeriod) {
    rec_->Meta.serialVersion = GameSettings::PvpSerializerVersion;
    rec_->useTeleports = GameSettings::Current().RestoreOnFall;
}

void CcpRunRecorder::StartRecord() {
    startTime_ = Time::PreciseGameTime();
    started_ = rec_ != nullptr;
}

void CcpRunRecorder::RecordInput(const CharacterActions& actions) {
    if (!started_) return;
    const float time = Elapsed();
    // The comparison is with the last recorded input, so small steps add up: from 0, an input of
    // 0.06 differs by 0.0036 squared and is skipped, while 0.12 gives 0.0144 and is written.
    if (const Vector2 change = prevMovement_ - actions.movement; glm::dot(change, change) > MinSqrDiff) {
        prevMovement_ = actions.movement;
        rec_->AddMove(time, actions.movement);
    }
    if (actions.jump.started) rec_->AddJump(time);
    if (time > nextSyncTime_) {
        rec_->AddState({time, body_->Node().Position(), body_->velocity});
        // Counting from this sample, not from when it was due, makes a long frame yield one sample
        // and no burst.
        nextSyncTime_ = time + syncPeriod_;
    }
}

void CcpRunRecorder::RecordTeleport(Vector3 position) {
    if (started_ && rec_->useTeleports) rec_->AddTeleport(Elapsed(), position);
}

void CcpRunRecorder::StopRecord(bool finished) {
    // The flag is cleared as it is read, so a second stop adds nothing.
    if (std::exchange(started_, false)) rec_->AddStop(Elapsed() + StopDelay, finished);
}

void CcpRunRecorder::AbortRecord() {
    rec_ = nullptr;
    started_ = false;
}

float CcpRunRecorder::Elapsed() const {
    return static_cast<float>(Time::PreciseGameTime() - startTime_);
}

}  // namespace zarn::runner
