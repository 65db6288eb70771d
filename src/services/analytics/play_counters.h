#pragma once

#include <vector>

#include "config/ability_type.h"

namespace zarn::services {

/// What a hero has dealt and suffered in a run.
struct PlayCounters {
    int totalHpLost = 0;
    int beenDamagedCount = 0;
    int totalHeal = 0;
    int totalDamage = 0;
    int attacksCount = 0;
    int critCount = 0;
    int headShotCount = 0;
    int revivalsCount = 0;
    std::vector<config::AbilityType> abilities;
};

struct HeroStanding {
    int hp = 0;
    PlayCounters counters;
};

/// The battle answers for the player's hero, with zeros while there is none.
class IHeroStandingSource {
public:
    virtual ~IHeroStandingSource() = default;
    virtual HeroStanding GetHeroStanding() = 0;
};

}  // namespace zarn::services
