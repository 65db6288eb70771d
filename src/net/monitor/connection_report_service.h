#pragma once

#include "engine/core/object.h"
#include "net/http/http_error.h"

namespace zarn::net {

/// Tells the address that the handshake named, if any, about exchanges that failed on the way.
class ConnectionReportService : public Object {
public:
    /// Nobody waits for the answer.
    void ReportConnectionError(HttpErrorEnum errorCode) const;
};

}  // namespace zarn::net
