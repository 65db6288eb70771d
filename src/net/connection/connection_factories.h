#pragma once

namespace zarn::net {

class ModuleContext;

/// Teaches the registry to make `MainConnection` and `PvpConnection`. The table must outlive the engine.
void AddConnectionFactories(const ModuleContext& commandTable);

}  // namespace zarn::net
