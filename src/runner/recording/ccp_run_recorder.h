#pragma once

#include "engine/character/character_brain.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "runner/recording/run_record.h"

namespace zarn::runner {

/// Writes a run: every change of input, and a sample of the runner's state now and then to correct a replay's drift.
class CcpRunRecorder {
public:
    /// A replay keeps running this long past the end, which carries it over the line however it has drifted.
    static constexpr float StopDelay = 0.5f;
    static constexpr float MinSqrDiff = 0.01f;

    CcpRunRecorder(int startIndex, const model::CharacterParams& charParams, GameObject& player, float syncPeriod);

    void StartRecord();
    void RecordInput(const CharacterActions& actions);
    void RecordTeleport(Vector3 position);
    void StopRecord(bool finished);
    void AbortRecord();
    /// Null after an abort.
    const RunRecordPtr& GetRecord() const { return rec_; }

private:
    float Elapsed() const;

    double startTime_ = 0;
    Ref<Rigidbody> body_;
    RunRecordPtr rec_;
    float syncPeriod_;
    float nextSyncTime_;
    Vector2 prevMovement_;
    bool started_ = false;
};

}  // namespace zarn::runner
