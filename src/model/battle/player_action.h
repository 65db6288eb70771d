#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"

namespace zarn::battle {

ZARN_ENUM(ClientEvent, Walk = 1, Exit = 100);

/// An input that waits for its game step.
struct PlayerAction {
    int playerId = 0;
    int frameNumber = 0;
    ClientEvent clientEvent = ClientEvent::Walk;
    int8_t toggle = 0;  ///< 0 is off.
    std::vector<int> clientParams;

    std::string ToString() const;
};

}  // namespace zarn::battle
