/*
 * Completes each command listed below, so that the members ZARN_COMMAND only declares, such as
 * ToString, are defined once in the program instead of in every includer.
 */
#include "net/command/command.h"

#include "net/codec/record_serializer.h"
#include "net/command/service_messages.h"
#include "net/http/http_proto_command.h"

namespace zarn::net {

ZARN_DEFINE_COMMAND(AbstractCommand)
ZARN_DEFINE_COMMAND(AbstractRequest)
ZARN_DEFINE_COMMAND(AbstractResponse)
ZARN_DEFINE_COMMAND(AbstractNotification)
ZARN_DEFINE_COMMAND(ErrorResponse)
ZARN_DEFINE_COMMAND(HttpProtoCommand)
ZARN_DEFINE_COMMAND(Ping)
ZARN_DEFINE_COMMAND(Pong)
ZARN_DEFINE_COMMAND(BugReport)
ZARN_DEFINE_COMMAND(OutdatedVersionNotification)

}  // namespace zarn::net
