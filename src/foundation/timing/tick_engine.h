#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zarn::inline foundation {

/// A service that runs a little every frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    /// `deltaTime` is in scaled seconds.
    virtual void Tick(float deltaTime) = 0;
};

/// Ticks its list in order. A tickable that throws is reported, and the others still tick.
class TickBehaviour final : public Component {
public:
    void Add(ITickable& tickable);

private:
    void Update() override;

    std::vector<Ref<ITickable>> ticked_;
};

/// The registry service that gives plain services a frame callback, through scene loads.
class TickEngine : public Object {
public:
    TickEngine();

    /// There is no removal: an `Object` is ticked until it is destroyed, and anything else must outlive the ticker.
    void Add(ITickable& tickable) { ticker_->Add(tickable); }

private:
    Ref<TickBehaviour> ticker_;
};

}  // namespace zarn::inline foundation
