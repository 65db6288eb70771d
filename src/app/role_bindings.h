#pragma once

namespace zarn::app {

/// Ties each interface that a lower floor calls up through to the service above that answers for it.
void BindRoles();

}  // namespace zarn::app
