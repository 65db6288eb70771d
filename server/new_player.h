#pragma once

#include "server/call.h"

namespace zarn::server {

/// Fills the call's blank player with what everyone starts with.
void SetUpNewPlayer(Call& call);

}  // namespace zarn::server
