#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace zarn::battle {

/// A character of a level event: once its activation delay has passed, the hero walking into it opens its window.
/// It reacts once, and only to the hero.
class EventInteraction : public Component, public ContactListener {
public:
    /// Stands it by the exit, `zPositionOffset` along z, and makes its early exit volume the exit's, a little larger.
    void OnSpawned(const BoxCollider& exit);
    /// The character goes.
    void Dispose();

    float activationDelay = 0;  ///< Seconds from its appearance until it reacts.
    Ref<BoxCollider> defaultCollider;
    Ref<BoxCollider> earlyExitCollider;  ///< Optional.
    float zPositionOffset = 0;
    bool adsVideoServiceRequired = false;  ///< Hides itself when no advertisement can be shown.

    bool IsInteracted() const { return isInteracted_; }

protected:
    virtual void OnInteraction() = 0;

private:
    void OnEnabled() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool isInteracted_ = false;
    float timeToActivation_ = 0;
};

class AngelInteraction final : public EventInteraction {
    void OnInteraction() override;
};

class FortuneWheelInteraction final : public EventInteraction {
    void OnInteraction() override;
};

class MerchantInteraction final : public EventInteraction {
    void OnInteraction() override;
};

class TrainerInteraction final : public EventInteraction {
    void OnInteraction() override;
};

}  // namespace zarn::battle
