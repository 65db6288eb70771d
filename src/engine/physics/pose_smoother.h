#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"

namespace zarn::inline engine {

/// Shows an object that moves in physics steps between its last two poses, so that it glides at any frame rate, and
/// eases out small corrections made between steps. Only late updates and drawing see the shown pose.
class PoseSmoother : public Component {
public:
    /// Forgets the way here, after a teleport.
    void Snap();

private:
    friend class PoseSmoothing;

    void OnEnabled() override;
    RigidPose LocalPose() const;
    void SetLocalPose(const RigidPose& pose);
    void AbsorbCorrection();
    void RecordStep();
    void Show();
    void Restore();

    RigidPose previous_;
    RigidPose current_;
    std::optional<RigidPose> shown_;
    Vector3 slack_;
    bool listed_ = false;
};

}  // namespace zarn::inline engine
