#pragma once

#include "server/call.h"
#include "server/rules.h"

namespace zarn::server {

/// In the player's language.
void SendLetter(Call& call, const LetterRule& letter);
/// The push that carries the whole inbox.
net::CommandPtr InboxOf(const Call& call);

}  // namespace zarn::server
