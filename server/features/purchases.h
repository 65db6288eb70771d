#pragma once

#include "server/call.h"

namespace zarn::server {

/// The push that carries the offers still open to the player.
net::CommandPtr OffersFor(const Call& call);
/// For what can be had only once.
bool WasTaken(const Call& call, std::string_view paymentKey);

}  // namespace zarn::server
