/*
 * Passes the player's input on to a recorder after the base brain has updated, and does without
 * one until `InitRecorder` makes it.
 */
#include "runner/recording/recording_character_brain.h"

#include "engine/core/time.h"

namespace zarn::runner {

void RecordingCharacterBrain::InitRecorder(int index, const model::CharacterParams& charParams, GameObject& player) {
    // Replaces an earlier recorder, whose record lives on with whoever shares it.
    recorder_.emplace(index, charParams, player, syncPeriod);
}

void RecordingCharacterBrain::StopRecord(bool finished) {
    if (recorder_) recorder_->StopRecord(finished);
}

void RecordingCharacterBrain::RecordTeleport(Vector3 position) {
    if (recorder_) recorder_->RecordTeleport(position);
}

void RecordingCharacterBrain::UpdateBrain(float dt) {
    // At zero time scale neither the controls nor the recorder are updated.
    if (Time::Scale() == 0) return;
    CharacterBrain::UpdateBrain(dt);
    if (recorder_) recorder_->RecordInput(Actions());
}

}  // namespace zarn::runner
