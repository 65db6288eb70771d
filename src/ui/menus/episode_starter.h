#pragma once

#include "engine/core/callback.h"
#include "net/command/error_enum.h"

namespace zarn::ui {

/// Starts a race episode for the runner tab: matches the player with rivals and loads the race. Whoever builds the
/// races registers it; until then the runner tab can't start one.
class IEpisodeStarter {
public:
    virtual ~IEpisodeStarter() = default;
    /// Whether a race server is known.
    virtual bool IsPvpEnabled() const = 0;
    /// `onStarted` gets `OK`, or the reason the episode could not start. Throws when it can't even try.
    virtual void StartEpisode(int episodeId, bool tutorial, Callback<void(net::ErrorEnum)> onStarted) = 0;
};

}  // namespace zarn::ui
