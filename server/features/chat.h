#pragma once

#include "protocol/features/chat.h"
#include "server/call.h"

namespace zarn::server {

/// The latest lines, oldest first. They count as delivered to the player.
std::vector<protocol::ChatMessage> TakeChatHistory(Call& call);

}  // namespace zarn::server
