#pragma once

namespace zarn::battle {

/// The strip across the top of the screen that a level's heads-up display covers: the run's coins, the level and its
/// bar or the bosses' bar. A service, registered by the battle overlay; without it the whole screen is free.
class ILevelTopBar {
public:
    virtual ~ILevelTopBar() = default;

    /// Screen pixels from the top edge down to the lowest of what the bar shows now.
    virtual float CoveredHeight() const = 0;
};

}  // namespace zarn::battle
