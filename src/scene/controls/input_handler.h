#pragma once

#include <memory>

#include "engine/core/game_object.h"

namespace zarn::battle {

class Agent;
class ClientEventKeeper;
class Navigation;

/// Where every input source sends the hero's movement.
class InputHandler {
public:
    virtual ~InputHandler() = default;
    /// Towards a point on the ground.
    virtual void OnMove(float x, float z) = 0;
    /// Along a direction; a shorter one walks more slowly.
    virtual void OnMove(Vector3 direction) = 0;
    virtual void OnStop() = 0;
    virtual void SetActive(bool active) = 0;
};

/// Steers the hero's navigation at once. While inactive, or while the hero is dead, it ignores moves and stops alike.
class NavMeshInputHandler final : public InputHandler {
public:
    static constexpr float SqrApproachDistance = 0.04f;

    /// For the hero's object and its navigation. `hero` is null when the object's agent is no hero.
    NavMeshInputHandler(GameObject& player, Navigation& navigation, std::shared_ptr<Agent> hero);

    void OnMove(float x, float z) override;
    void OnMove(Vector3 direction) override;
    void OnStop() override;
    void SetActive(bool flag) override { active = flag; }

    bool active = true;
    Vector3 currentDirection;

private:
    bool Steers() const;

    Ref<GameObject> playerTransform_;
    Navigation* navigation_;
    Ref<Component> navigationComponent_;  ///< The same, when it is a component: empty once it has gone.
    bool navigationIsComponent_ = false;
    std::shared_ptr<Agent> heroAgent_;  ///< Null unless it is a hero.
};

/// Posts the hero's movement to the fixed game step instead.
class EngineInputHandler final : public InputHandler {
public:
    static constexpr float SqrApproachDistance = 0.04f;

    EngineInputHandler(ClientEventKeeper& eventKeeper, std::shared_ptr<Agent> playerAgent)
        : eventKeeper_(eventKeeper), playerAgent_(std::move(playerAgent)) {}

    void OnMove(float x, float z) override;
    /// Not used: every source that this handler serves gives points.
    void OnMove(Vector3) override {}
    void OnStop() override;
    void SetActive(bool) override {}

private:
    ClientEventKeeper& eventKeeper_;
    std::shared_ptr<Agent> playerAgent_;
};

}  // namespace zarn::battle
