#pragma once

#include <cstdint>

#include "controllers/abstract_controller.h"
#include "foundation/timing/tick_engine.h"

namespace zarn::controllers {

/// Gives energy back point by point. It counts in server time, so energy also refills while the game is closed.
class RestoreEnergyService : public AbstractController, public ITickable {
public:
    void Tick(float deltaTime) override;

    // Neither is raised while energy is full.
    /// Points were restored; with the seconds already counted towards the next.
    Event<int64_t> OnRestoreEnergy;
    /// In all other frames, with the seconds left until the next.
    Event<int64_t> OnChangeEnergy;
};

}  // namespace zarn::controllers
