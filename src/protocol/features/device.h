/*
 * Declares the messages that give the server a device's advertising id and its registration id for
 * notifications.
 */
#pragma once

#include "net/command/command.h"

namespace zarn::protocol {

struct AdvertisingIdSetRequest : net::AbstractRequest {
    ZARN_COMMAND(AdvertisingIdSetRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(advertisingId, std::string);
};

struct AdvertisingIdSetResponse : net::AbstractResponse {
    // Adds no fields to those of its base.
    ZARN_COMMAND(AdvertisingIdSetResponse, net::AbstractResponse, kServer);
};

// Holds the field for RegisterForNotifyRequest, which is the command that is sent.
struct RegisterForNotify : net::AbstractRequest {
    ZARN_COMMAND(RegisterForNotify, net::AbstractRequest, kNotify);
    ZARN_FIELD(registrationId, std::string);
};

/// Hands over the device's address for push notifications. It has no answer.
struct RegisterForNotifyRequest : RegisterForNotify {
    ZARN_COMMAND(RegisterForNotifyRequest, RegisterForNotify, kClient);
};

}  // namespace zarn::protocol
