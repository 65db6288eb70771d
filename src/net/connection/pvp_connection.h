#pragma once

#include "net/connection/base_http_connection.h"

namespace zarn::net {

class MainConnection;

/// The connection to the race server that the handshake names: always binary, and without pings or a loading spinner.
/// Get it from the registry, after start-up.
class PvpConnection final : public BaseHttpConnection {
public:
    /// Shares the headers that the main connection has now.
    PvpConnection(const ModuleContext& commandTable, const MainConnection& mainConnection);

private:
    std::string_view LogName() const override { return "PVP"; }
    bool LogsBackgroundFailures() const override;

    const MainConnection& mainConnection_;
};

}  // namespace zarn::net
