#pragma once

#include <string>

namespace zarn::services {

/// The first step of start-up. Chooses the server, and registers the platform layer and the stand-ins for outside
/// services. A `serverOrigin` such as "https://127.0.0.1:8443" overrides the build's server; a malformed one throws.
void RegisterServices(const std::string& serverOrigin = {});

}  // namespace zarn::services
