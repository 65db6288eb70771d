#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "model/battle/agent.h"

namespace zarn::battle {

/// Binds a model agent to a scene object, runs it once a frame, and keeps it alive while it is bound.
class AgentBehaviour : public Component {
public:
    virtual void SetAgent(std::shared_ptr<Agent> newAgent);
    /// What starting the component does, for a maker that has set `initManually`.
    void Init();
    /// False while disabled or paused.
    virtual bool CanUpdate() const;
    /// Copies the object's place on the ground into the agent.
    void TransferPositionToEngine();

    std::shared_ptr<Agent> agent;
    bool initManually = false;

protected:
    using Component::Component;

    virtual void InitOnStart() {}
    /// It may unbind the agent, which then lasts until this has returned.
    virtual void UpdateState() {}

private:
    void OnStarted() override;
    void Update() override;
};

}  // namespace zarn::battle
