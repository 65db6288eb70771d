/*
 * Ties a callback and an object's return to the life of its particles, and stretches a beam
 * between two objects. `Play` sets both deadlines, then `Update` or the particles' stop event,
 * whichever comes first, settles them.
 */
#include "scene/agents/effect_callback.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/pools/object_pool.h"

namespace zarn::battle {

void EffectCallback::Play(Action callback, float delay, std::optional<float> totalDuration) {
    auto* particles = Node().Find<ParticleSystem>();
    // Nothing is scheduled in this case, so the new callback never runs.
    if (particles == nullptr) return Console::LogError("No ParticleSystem next to EffectCallback component!");
    const float total = totalDuration && !std::isnan(*totalDuration) ? *totalDuration : duration;
    const float now = Time::GameTime();
    pooled_ = nullptr;
    if (auto* pooled = Node().Find<PooledObject>()) pooled_ = Leased(*pooled);
    triggerTime_ = now + delay;
    destroyTime_ = now + total;
    callback_ = std::move(callback);
    // The particles may stop before either time: a pending callback then runs at once.
    stopped_ = particles->stopped.Subscribe(this, &EffectCallback::OnStopped);
    particles->Play();
}

void EffectCallback::Update() {
    const float now = Time::GameTime();
    // The callback goes first, so it is not lost when both times fall in the same frame.
    if (callback_ && now >= triggerTime_) OnCallback();
    if (destroyTime_ && now >= *destroyTime_) ReturnObject();
}

void EffectCallback::OnStopped() {
    if (callback_) OnCallback();
    if (destroyTime_) ReturnObject();
}

void EffectCallback::OnDisabled() {
    stopped_.Disconnect();
    callback_ = {};
    destroyTime_.reset();
}

void EffectCallback::OnCallback() {
    // Emptied before `Stop`, whose stop event could otherwise run the callback a second time. The
    // local copy also outlives the clearing in `OnDisabled`.
    const Action callback = std::exchange(callback_, {});
    if (auto* particles = Node().Find<ParticleSystem>()) particles->Stop();
    callback();
}

void EffectCallback::ReturnObject() {
    destroyTime_.reset();
    stopped_.Disconnect();
    if (!pooled_) {
        Console::LogWarning("EffectCallback: destroying vfx without pool: " + Node().Name());
        Node().Destroy();
        return;
    }
    std::exchange(pooled_, {})->Return();
}

void LinkEffect::LateUpdate() {
    if (!other) return;
    Vector3 toOther = other->Position() - Node().Position();
    toOther.y = 0;
    const float length = glm::length(toOther);
    if (length < 1e-6f) return;
    // The model is 2 long, so objects 6 apart need a scale of 3. Height differences are left out.
    Node().SetLocalScale({length * 0.5f, 1, 1});
    Node().SetForward(toOther);
    Node().SetRotation(Node().Rotation() * Euler({90, 0, 90}));
}

}  // namespace zarn::battle
