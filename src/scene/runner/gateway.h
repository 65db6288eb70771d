#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zarn::inline engine {
class NavMeshObstacle;
}

namespace zarn::battle {

/// The exit at the far end of the levels: shut while a level is fought, open once it is won. Walking into it ends the
/// stage, but only the level runner decides whether that counts.
class Gateway final : public Component, public ContactListener {
public:
    void Open() { SetOpened(true); }
    void Close() { SetOpened(false); }
    bool IsOpened() const { return isOpened_; }
    /// The gate's trigger volume. Throws before the gate has started.
    BoxCollider& ExitCollider() const { return *exitCollider_; }

    // Each is optional.
    Ref<GameObject> closedDoor;  ///< Shown while shut.
    Ref<GameObject> doorGlow;    ///< Shown while open.

    /// The hero has walked in, whether the gate is open or not.
    Event<> Entered;

private:
    void OnStarted() override;
    void OnTriggerEnter(Collider& other) override;

    void SetOpened(bool opened);

    Ref<NavMeshObstacle> obstacle_;
    Ref<BoxCollider> exitCollider_;
    bool isOpened_ = false;
};

}  // namespace zarn::battle
