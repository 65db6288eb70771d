#pragma once

#include "engine/physics/collider.h"

namespace zarn::battle {

/// Keeps the capsule beside it on a body that is off the object's centre, while only the model turns.
class ColliderAdjuster final : public Component {
public:
    ColliderAdjuster(Vector3 adjustment, GameObject* rotationSource)
        : adjustment(adjustment), rotationSource(rotationSource) {}

    Vector3 adjustment;  ///< When the source faces +z.
    Ref<GameObject> rotationSource;

private:
    void OnStarted() override {
        collider_ = Node().Find<CapsuleCollider>();
        if (collider_) initialCenter_ = collider_->Center();
    }

    void Update() override {
        if (!collider_ || !rotationSource) return;
        collider_->SetCenter(initialCenter_ + AngleAxis(EulerAngles(rotationSource->Rotation()).y, kUp) * adjustment);
    }

    Ref<CapsuleCollider> collider_;
    Vector3 initialCenter_;
};

}  // namespace zarn::battle
