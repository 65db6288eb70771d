#pragma once

#include <string>

#include "engine/core/templates.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "runner/race/action_based_platform.h"

// Small components that only make a course look and sound alive. None of them changes how it plays.

namespace zarn::content {

inline constexpr std::string_view kBumpEffect = "RunnerPrefabs/Effects/Bump";
inline constexpr std::string_view kSplashEffect = "RunnerPrefabs/Effects/Splash";
inline constexpr std::string_view kConfettiEffect = "RunnerPrefabs/Effects/Confetti";

void RegisterRaceEffects();

/// Slides its mesh's texture forward, at a fixed speed or with a conveyor.
class ScrollingSurface : public Component {
public:
    explicit ScrollingSurface(float speed) : speed_(speed) {}
    explicit ScrollingSurface(runner::ActionBasedPlatform& belt) : belt_(belt) {}

private:
    void Update() override;

    float speed_ = 0;
    Ref<runner::ActionBasedPlatform> belt_;
    Ref<MeshRenderer> renderer_ = Node().Get<MeshRenderer>();
};

/// Blinks a platform that is about to vanish.
class VanishWarning : public Component {
public:
    explicit VanishWarning(runner::ActionBasedPlatform& platform) : platform_(platform) {}

private:
    void Update() override;

    Ref<runner::ActionBasedPlatform> platform_;
    std::vector<MeshRenderer*> renderers_ = Node().FindAllInChildren<MeshRenderer>();
};

/// Makes a model spring up when it appears, and quiver when it is run into.
class Wobble : public Component, public ContactListener {
public:
    explicit Wobble(GameObject& model) : model_(model) {}

private:
    void OnEnabled() override { Squash(0.9f); }
    void OnCollisionEnter(const Collision&) override { Squash(0.4f); }
    void Update() override;
    void Squash(float amount);

    Ref<GameObject> model_;
    float amount_ = 0;
    float age_ = 0;
};

/// Turns a wheel that lies along x as it travels along z.
class Rolling : public Component {
public:
    explicit Rolling(float radius) : radius_(radius) {}

private:
    void LateUpdate() override;

    float radius_;
};

/// A round shadow under something that tumbles.
class UprightShadow : public Component {
public:
    explicit UprightShadow(float size);

private:
    void LateUpdate() override { shadow_->SetRotation({}); }

    Ref<GameObject> shadow_;
};

/// Plays an effect where a runner enters its trigger, and a sound when that is the player.
class ZoneEffect : public Component, public ContactListener {
public:
    Template effect;
    std::string sound;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zarn::content
