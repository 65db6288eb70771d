#pragma once

#include "net/command/command.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

ZARN_ENUM(ModifyInboxAction, MarkAsRead, TakeAward);

/// A letter. Its dates are server times in milliseconds; 0 or less when there is none.
struct InboxMessageStructure : net::BasicStructure {
    ZARN_STRUCTURE(InboxMessageStructure, kStructures);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(creationDate, int64_t);
    ZARN_FIELD(read, bool);
    ZARN_FIELD(title, std::string);
    ZARN_FIELD(body, std::string);
    ZARN_FIELD(expireDate, int64_t);
    ZARN_FIELD(awardsTitle, std::string);
    /// In the form of the shop's table; empty when nothing is attached.
    ZARN_FIELD(awardsString, std::string);
    ZARN_ACCESSORS(isRead, setRead, read)
};

/// Has no answer of its own: the server pushes the inbox.
struct GetInboxRequest : net::AbstractRequest {
    ZARN_COMMAND(GetInboxRequest, net::AbstractRequest, kClient);
};

struct ModifyInboxRequest : net::AbstractRequest {
    ZARN_COMMAND(ModifyInboxRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(action, ModifyInboxAction);
    /// 0 for all letters.
    ZARN_FIELD(inboxMessageId, int32_t);
};

struct ModifyInboxResponse : net::AbstractResponse {
    ZARN_COMMAND(ModifyInboxResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(awards, Awards);
    ZARN_FIELD(inbox, std::vector<InboxMessageStructure>);
};

struct InboxNotification : net::AbstractNotification {
    ZARN_COMMAND(InboxNotification, net::AbstractNotification, kServer);
    ZARN_FIELD(inbox, std::vector<InboxMessageStructure>);
};

}  // namespace zarn::protocol
