#pragma once

namespace zarn::services {

/// The player's music and sound switches, which a rewarded video turns off while it plays.
class ISoundSwitches {
public:
    virtual ~ISoundSwitches() = default;

    /// With true, remembers both switches and turns them off; with false, sets them back as they were.
    virtual void TemporaryMute(bool mute) = 0;
};

}  // namespace zarn::services
