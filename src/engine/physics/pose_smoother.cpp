#include "engine/physics/pose_smoother.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

/// A longer jump between steps is a teleport, and is shown as one.
constexpr float kLongestCorrection = 3;
constexpr float kSlackSharpness = 12;

}  // namespace

/// Swaps the shown poses in for the late part of each drawn frame, and out again before the next begins.
class PoseSmoothing : public System {
public:
    void Add(PoseSmoother& smoother) { smoothers_.emplace_back(smoother); }

private:
    void Poll() override {
        std::erase(smoothers_, nullptr);
        for (const auto& smoother : smoothers_) smoother->Restore();
    }

    void DeliverContacts() override { ForActive(&PoseSmoother::RecordStep); }
    void Animate() override { ForActive(&PoseSmoother::Show); }

    void ForActive(void (PoseSmoother::*call)()) {
        for (const auto& smoother : smoothers_) {
            if (smoother && smoother->IsActiveAndEnabled()) ((*smoother).*call)();
        }
    }

    std::vector<Ref<PoseSmoother>> smoothers_;
};

void PoseSmoother::Snap() {
    Restore();
    previous_ = current_ = LocalPose();
    slack_ = {};
}

void PoseSmoother::OnEnabled() {
    if (!std::exchange(listed_, true)) Engine::Get<PoseSmoothing>().Add(*this);
    Snap();
}

RigidPose PoseSmoother::LocalPose() const {
    return {Node().LocalPosition(), Node().LocalRotation()};
}

void PoseSmoother::SetLocalPose(const RigidPose& pose) {
    Node().SetLocalPosition(pose.position);
    Node().SetLocalRotation(pose.rotation);
}

void PoseSmoother::RecordStep() {
    previous_ = std::exchange(current_, LocalPose());
    if (Distance(previous_.position, current_.position) > kLongestCorrection) Snap();
}

void PoseSmoother::AbsorbCorrection() {
    const Vector3 correction = Node().LocalPosition() - current_.position;
    if (Length(correction) > kLongestCorrection) return Snap();
    previous_.position += correction;
    slack_ -= correction;
    current_ = LocalPose();
}

void PoseSmoother::Show() {
    AbsorbCorrection();
    slack_ *= 1 - DampFactor(kSlackSharpness, Time::DeltaTime());
    if (!Engine::Current().IsDrawing()) return;
    const float blend = Time::PhysicsBlend();
    shown_ = {Lerp(previous_.position, current_.position, blend) + slack_,
              Slerp(previous_.rotation, current_.rotation, blend)};
    SetLocalPose(*shown_);
}

void PoseSmoother::Restore() {
    // Whoever has moved the object since it was shown has the last word.
    if (std::exchange(shown_, std::nullopt) == LocalPose()) SetLocalPose(current_);
}

}  // namespace zarn::inline engine
