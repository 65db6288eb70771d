#pragma once

#include "engine/character/input_handler.h"

namespace zarn::inline engine {

struct ButtonAction {
    bool value = false;
    bool started = false;  ///< It went down in this update.
};

/// What a character wants to do in one frame.
struct CharacterActions {
    Vector2 movement;  ///< Along the world's x and z, no longer than 1.
    ButtonAction jump;
};

/// Reads an input handler once a frame, and keeps the actions for the physics steps.
class CharacterBrain : public Component {
public:
    explicit CharacterBrain(InputHandler& handler) : handler_(handler) {}

    InputHandler& Handler() const { return *handler_; }
    const CharacterActions& Actions() const { return actions_; }
    /// Whether a jump has started since the last call. A frame may pass without a step, and the press must not be lost.
    bool TakeJump() { return std::exchange(jumpLatched_, false); }

protected:
    virtual void UpdateBrain(float dt);

private:
    void Update() override;

    Ref<InputHandler> handler_;
    CharacterActions actions_;
    bool jumpLatched_ = false;
};

}  // namespace zarn::inline engine
