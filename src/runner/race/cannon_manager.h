#pragma once

#include <cstdint>
#include <vector>

#include "runner/race/missile_spawner.h"

namespace zarn::runner {

/// Fires volleys from all of its cannons but a few, chosen anew each time.
class CannonManager : public AbstractScenarioBehaviour {
public:
    std::vector<Ref<MissileSpawner>> cannons;  ///< At most 255.
    float volleyInterval = 5;
    int skipCount = 3;                    ///< Cannons left out of a volley.
    int volleysToSkipCountReduction = 5;  ///< After this many, one fewer is left out, down to one.
    bool useSkipCountReduction = true;
    int seed = 0;

private:
    void StartScenario() override;
    Routine FireVolleys();
    void FireVolley();

    Random rnd_;
    int volleyCount_ = 0;
    std::vector<uint8_t> cannonIndexes_;
};

}  // namespace zarn::runner
