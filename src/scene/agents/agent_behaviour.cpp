#include "scene/agents/agent_behaviour.h"

#include "engine/core/time.h"

namespace zarn::battle {

namespace {

/// A frame shorter than this is a paused game.
constexpr float kMinFrameTime = 1e-5f;

}  // namespace

void AgentBehaviour::SetAgent(std::shared_ptr<Agent> newAgent) {
    agent = std::move(newAgent);
    if (agent) agent->lifetime = 0;
}

void AgentBehaviour::Init() {
    InitOnStart();
    TransferPositionToEngine();
}

void AgentBehaviour::OnStarted() {
    if (!initManually) Init();
}

bool AgentBehaviour::CanUpdate() const {
    return IsEnabled() && Time::DeltaTime() > kMinFrameTime;
}

void AgentBehaviour::TransferPositionToEngine() {
    if (!agent) return;
    const Vector3 at = Node().Position();
    agent->pos.x = at.x;
    agent->pos.z = at.z;
}

void AgentBehaviour::Update() {
    // The agent may be let go of inside `UpdateState`; this copy keeps it until the frame's work is done.
    const std::shared_ptr<Agent> bound = agent;
    if (!bound) return;
    bound->lifetime += Time::DeltaTime();
    UpdateState();
    TransferPositionToEngine();
}

}  // namespace zarn::battle
