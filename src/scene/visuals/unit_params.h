#pragma once

#include <cstdint>
#include <string>

#include "model/battle/param_value.h"

namespace zarn::net {
class ChannelBuffer;
}

namespace zarn::battle {

/// A unit's numbers in one small record, as a peer would send them.
class UnitParams {
public:
    UnitParams() { Reset(); }

    /// 100 of 100 hit points, speed 4, attack speed 1, and nothing else.
    void Reset();
    /// The maximum first, so that the hit points are not clamped to the old one.
    void Set(const UnitParams& other);
    void Write(net::ChannelBuffer& buffer) const;
    void Read(net::ChannelBuffer& buffer);
    std::string ToString() const;

    ParamValue hp;
    float speed = 4;
    float attackSpeed = 1;
    int attack = 0;
    int16_t attackBonusPc = 0;
    int defence = 0;
    int defenceIgnored = 0;
};

}  // namespace zarn::battle
