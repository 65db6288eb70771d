#pragma once

#include <map>

#include "scene/agents/agent_behaviour.h"

namespace zarn::battle {

/// The scene behaviours of a level's heroes and monsters. One drops out when its object goes back to the pool.
class WorldScene {
public:
    void RegisterAgent(AgentBehaviour& behaviour) { agentBhvrs_[behaviour.agent->id] = Leased(behaviour); }

    template <class T = AgentBehaviour>
    T* GetBehaviour(int id) const {
        const auto found = agentBhvrs_.find(id);
        return found == agentBhvrs_.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    template <class T = AgentBehaviour>
    T* GetBehaviour(const Agent& agent) const {
        return GetBehaviour<T>(agent.id);
    }

private:
    std::map<int, Ref<AgentBehaviour>> agentBhvrs_;
};

}  // namespace zarn::battle
