#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/physics/rigidbody.h"

namespace zarn::runner {

struct InputState {
    Vector3 MoveDirection;
    bool Jumped = false;
};

/// Moves a plain body by an input state.
class RigidbodyInputHandler {
public:
    explicit RigidbodyInputHandler(Rigidbody& body) : body_(body) {}

    void Process(const InputState& state);

    Event<const InputState&> OnInputProcessed;

private:
    Ref<Rigidbody> body_;
};

/// Drives a plain body from the keyboard, for trying a course without a character. Idle until it has a handler.
class RunnerKeyboardControls : public Component {
public:
    void SetInputHandler(std::shared_ptr<RigidbodyInputHandler> handler) { inputHandler_ = std::move(handler); }

private:
    void Update() override;

    std::shared_ptr<RigidbodyInputHandler> inputHandler_;
};

}  // namespace zarn::runner
