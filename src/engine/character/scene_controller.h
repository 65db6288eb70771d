#pragma once

#include "engine/core/component.h"

namespace zarn::inline engine {

class CharacterActor;
class KinematicPlatform;

/// Steps every platform and then every character, once it has been started. A scene has at most one.
class SceneController : public Component {
public:
    /// Whether the scene has a controller that has been started.
    static bool IsSimulating();

    void StartAutoSimulation();

    static void Enlist(CharacterActor& actor);
    static void Enlist(KinematicPlatform& platform);

private:
    void PhysicsStep() override;
};

}  // namespace zarn::inline engine
