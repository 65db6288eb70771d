#pragma once

#include "server/call.h"

namespace zarn::server {

/// Those met in a run move on, taking their goods along.
void DismissMerchants(Call& call, const std::set<protocol::MerchantType>& met);
/// Brings in a merchant with fresh goods for every kind that the player lacks.
void RestockMerchants(Call& call);

}  // namespace zarn::server
