#pragma once

#include "engine/core/component.h"

namespace zarn::app {

/// The registry's share of start-up: which services need a factory, and the core ones that exist before anything
/// else in the first scene.
class StartUpServices final : public Component {
public:
    /// Once a process, before the first scene: the platform layer and the factories.
    static void RegisterFactories();

private:
    /// Builds the core services, in an order that lets each find those it needs.
    void OnCreated() override;
    /// Keeps the scene's camera target across scene loads.
    void OnStarted() override;
};

}  // namespace zarn::app
