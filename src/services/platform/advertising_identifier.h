#pragma once

#include <string>

#include "engine/core/callback.h"

namespace zarn::services {

struct AdvertisingId {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

/// The device's resettable identity for advertisers.
class IAdvertisingIdSource {
public:
    virtual ~IAdvertisingIdSource() = default;

    /// False when the platform has none. Otherwise the answer comes later, on the main thread.
    virtual bool Request(Callback<void(const AdvertisingId&)> onAnswer) = 0;
};

/// Tells the game server the device's advertising identifier, if the player allows tracking.
void ReportAdvertisingIdentifier();

}  // namespace zarn::services
