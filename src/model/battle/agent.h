#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

/// Anything in a battle that has a number.
class GameEntity : public Object {
public:
    explicit GameEntity(int id) : id(id) {}
    GameEntity(const GameEntity&) = delete;

    const int id;
    bool active = true;  ///< Cleared when a creature dies or a missile ends.
};

/// An entity with a place. Its scene object leads, and `pos` follows once a frame.
class Agent : public GameEntity {
public:
    using GameEntity::GameEntity;

    void Place(const DVector3& p) { Place(p.x, p.z); }
    void Place(double x, double z) { pos.Set(x, pos.y, z); }
    /// 0 while standing.
    float GetSpeedValue() const { return direction.IsZero(1e-7) ? 0 : speed; }
    float GetMaxSpeedValue() const { return speed; }
    void SetVelocity(double dx, double dz) { direction.Set(dx, direction.y, dz).Scale(speed); }
    void SetVelocity(double dx, double dz, float newSpeed) {
        speed = newSpeed;
        SetVelocity(dx, dz);
    }
    void Stop() { direction.x = direction.z = 0; }

    DVector3 pos;
    DVector3 direction;
    float speed = 1;     ///< Units a second.
    float lifetime = 0;  ///< Seconds since it was bound to its scene object.
};

/// Keeps a level's heroes and monsters, the dead ones too, until the level is dropped.
class World {
public:
    void AddAgent(std::shared_ptr<Agent> agent) { agents.push_back(std::move(agent)); }
    /// For a battle without a scene, where nothing else moves the agents.
    void Update(float dTime) {
        const size_t count = agents.size();  // Those added meanwhile wait for the next update.
        for (size_t i = 0; i < count; ++i) {
            Agent& agent = *agents[i];
            agent.pos.Add(agent.direction.x * dTime, 0, agent.direction.z * dTime);
        }
    }

    std::vector<std::shared_ptr<Agent>> agents;
};

}  // namespace zarn::battle
