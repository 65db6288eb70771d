#pragma once

#include <string>

#include "controllers/abstract_controller.h"
#include "protocol/features/chat.h"

namespace zarn::controllers {

/// Posts the player's lines, at most one a second, and explains why one was not taken.
class ChatController : public AbstractController {
public:
    ChatController();

    void SendMessage(std::string text, bool toGlobal);

    /// Another player's line, for the global channel.
    Event<const protocol::ChatMessage&> MessageReceived;

private:
    double lastTimeSent_;
};

}  // namespace zarn::controllers
