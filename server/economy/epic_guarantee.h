#pragma once

#include "server/call.h"

namespace zarn::server {

// Some families of chests never go long without an epic item. The game looks the count up by each product's payment
// name, so all names of a family carry the same one.

void StartEpicGuarantees(Call& call);
/// Counts the items that a product has given, and makes one epic where the count runs out.
void ApplyEpicGuarantee(Call& call, std::string_view namePayment, protocol::Awards& awards);

}  // namespace zarn::server
