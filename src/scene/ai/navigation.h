#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh.h"

namespace zarn::inline engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace zarn::inline engine

namespace zarn::battle {

class AgentBehaviour;

/// How a creature gets about: along a direction, or to a point, which wins over a direction.
class Navigation {
public:
    virtual ~Navigation() = default;

    virtual void InstantMove(Vector3 offset) = 0;
    /// A shorter vector moves more slowly.
    virtual void SetDirection(Vector3 direction) = 0;
    virtual void StopDirectedMovement() = 0;
    /// A point that is out of reach, or as good as reached, changes nothing.
    virtual void SetTargetPoint(Vector3 point) = 0;
    virtual void ClearTarget() = 0;
    virtual float GetCurrentSpeedValue() const = 0;
    /// Nothing while standing.
    virtual std::optional<Vector3> GetDirection() const = 0;
    virtual bool CanReachPoint(Vector3 point) const = 0;
    virtual NavMeshHit GetRaycastHit(Vector3 target) const = 0;
    /// True without a target.
    virtual bool IsNearTarget() const = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Moves its object once a frame. It can be used as soon as it has been added.
class AbstractNavigation : public Component, public Navigation {
public:
    static constexpr float kSqrStopDistance = 0.16f;

    void SetDirection(Vector3 direction) override;
    void StopDirectedMovement() override { direction_.reset(); }
    void SetTargetPoint(Vector3 point) final;
    void ClearTarget() override;
    float GetCurrentSpeedValue() const final { return currentSpeedValue_; }
    std::optional<Vector3> GetDirection() const final { return direction_; }
    NavMeshHit GetRaycastHit(Vector3) const override { return {}; }
    bool IsNearTarget() const final;
    void SetPaused(bool paused) override { paused_ = paused; }

protected:
    virtual void MoveAtDirection() = 0;
    virtual void MoveToTarget() = 0;
    virtual void OnTargetPointSet() {}

    AgentBehaviour& Behaviour() const;
    /// The creature's, in units a second.
    float Speed() const;

    float currentSpeedValue_ = 0;
    std::optional<Vector3> direction_;
    std::optional<Vector3> targetPoint_;
    bool paused_ = false;

private:
    void Update() override;
};

/// A walking monster's, over the `NavMeshAgent` on its object.
class NavMeshNavigation final : public AbstractNavigation {
public:
    NavMeshNavigation();

    void InstantMove(Vector3 offset) override;
    void ClearTarget() override;
    bool CanReachPoint(Vector3 point) const override;
    NavMeshHit GetRaycastHit(Vector3 target) const override;
    void SetPaused(bool paused) override;

    NavMeshAgent& agent;

private:
    void MoveAtDirection() override;
    void MoveToTarget() override;
    void OnTargetPointSet() override;
};

/// A flying monster's: straight lines within the walk area.
class SimpleNavigation : public AbstractNavigation {
public:
    void InstantMove(Vector3 offset) override;
    bool CanReachPoint(Vector3 point) const override;

private:
    void MoveAtDirection() override {}
    void MoveToTarget() override;
};

/// The hero's: it sets the velocity of the body, whose drag stops it again.
class CcpNavigation final : public SimpleNavigation {
private:
    void MoveAtDirection() override;
};

}  // namespace zarn::battle
