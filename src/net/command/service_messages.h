#pragma once

#include "net/command/command.h"

namespace zarn::net {

/// Keeps a connection alive and gives the server a body to put its pushes in.
struct Ping : BasicCommand {
    ZARN_COMMAND(Ping, BasicCommand, kClient);
};

struct Pong : BasicCommand {
    ZARN_COMMAND(Pong, BasicCommand, kServer);
};

/// Has no answer.
struct BugReport : AbstractRequest {
    ZARN_COMMAND(BugReport, AbstractRequest, kClient);
    ZARN_FIELD(subject, std::string);
    ZARN_FIELD(body, std::string);
};

struct OutdatedVersionNotification : AbstractNotification {
    ZARN_COMMAND(OutdatedVersionNotification, AbstractNotification, kServer);
    /// The oldest protocol version that the server accepts: a.b.c.d, a in the high byte.
    ZARN_FIELD(version, int32_t);
};

}  // namespace zarn::net
