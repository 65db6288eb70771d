#pragma once

#include <optional>

#include "runner/recording/ccp_run_recorder.h"

namespace zarn::runner {

/// The player's brain: it reads the controls as any other does, and hands what it read to a recorder.
class RecordingCharacterBrain : public CharacterBrain {
public:
    using CharacterBrain::CharacterBrain;

    void InitRecorder(int index, const model::CharacterParams& charParams, GameObject& player);

    // These two throw without a recorder; the others then do nothing.
    void StartRecord() { recorder_.value().StartRecord(); }
    void AbortRecord() { recorder_.value().AbortRecord(); }

    void StopRecord(bool finished);
    void RecordTeleport(Vector3 position);
    RunRecordPtr GetRecord() const { return recorder_ ? recorder_->GetRecord() : nullptr; }

    float syncPeriod = 0.25f;  ///< Seconds between state samples.

private:
    void UpdateBrain(float dt) override;

    std::optional<CcpRunRecorder> recorder_;
};

}  // namespace zarn::runner
