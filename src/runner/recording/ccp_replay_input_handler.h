#pragma once

#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/physics/rigidbody.h"
#include "runner/recording/run_record.h"

namespace zarn::runner {

/// Plays a recorded run on the character that is its object's parent.
class CcpReplayInputHandler : public InputHandler {
public:
    void SetRecord(RunRecordPtr rec);
    void StartReplay();
    /// Applies all that has fallen due. The brain calls it just before it asks.
    void UpdateManual();

    bool GetBool(std::string_view actionName) const override { return jumping_ && actionName == kJumpAction; }
    float GetFloat(std::string_view actionName) const override;
    Vector2 GetVector2(std::string_view actionName) const override;

private:
    void OnCreated() override;

    RunRecordPtr rec_;
    double startTime_ = 0;
    Ref<Rigidbody> body_;
    Ref<CharacterActor> actor_;
    bool started_ = false;
    size_t nextMove_ = 0;
    size_t nextJump_ = 0;
    size_t nextState_ = 0;
    size_t nextTeleport_ = 0;
    Vector2 movement_;
    bool jumping_ = false;
};

/// A rival's brain.
class ReplayCharacterBrain : public CharacterBrain {
public:
    explicit ReplayCharacterBrain(CcpReplayInputHandler& replay) : CharacterBrain(replay) {}

private:
    void UpdateBrain(float dt) override;
};

}  // namespace zarn::runner
