#pragma once

namespace zarn::services {

/// The game's music and sound, which a rewarded video silences while it plays.
class ISoundSwitches {
public:
    virtual ~ISoundSwitches() = default;

    /// With true, silences music and sound without turning the switches; with false, lets them be heard again.
    virtual void TemporaryMute(bool mute) = 0;
};

}  // namespace zarn::services
