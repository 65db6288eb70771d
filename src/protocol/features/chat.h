#pragma once

#include "net/command/command.h"

namespace zarn::protocol {

ZARN_ENUM(PostToChatErrorEnum, SUCCESS, NOT_ALLOWED, TOO_FAST, DUPLICATED, LEVEL_REQUIRED, TEMPORARY_UNAVAILABLE,
          PROFILE_OFFLINE);

struct ChatMessage : net::BasicStructure {
    ZARN_STRUCTURE(ChatMessage, kChat);
    ZARN_FIELD(profileId, int32_t);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(message, std::string);
    /// Server time in seconds.
    ZARN_FIELD(dateTime, int32_t);
};

struct PostToChat : net::AbstractRequest {
    ZARN_COMMAND(PostToChat, net::AbstractRequest, kChat);
    ZARN_FIELD(message, std::string);
    ZARN_FIELD(toGlobal, bool);
    ZARN_ACCESSORS(isToGlobal, setToGlobal, toGlobal)
};

struct PostToChatResult : net::AbstractResponse {
    ZARN_COMMAND(PostToChatResult, net::AbstractResponse, kChat);
    ZARN_FIELD(error, PostToChatErrorEnum);
    /// With `NOT_ALLOWED`, the server time at which the ban ends; 0 or less for never.
    ZARN_FIELD(chatMuteUntil, int32_t);
};

/// Pushed when another player has posted.
struct ChatMessageEvent : net::BasicCommand {
    ZARN_COMMAND(ChatMessageEvent, net::BasicCommand, kChat);
    ZARN_FIELD(message, std::optional<ChatMessage>);
    ZARN_FIELD(toGlobal, bool);
};

}  // namespace zarn::protocol
