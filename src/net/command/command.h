#pragma once

#include <memory>

#include "net/command/error_enum.h"
#include "net/command/structure.h"

/// Opens the field list of a command. `ZARN_DEFINE_COMMAND` (record_serializer.h) completes it in one .cpp file.
#define ZARN_COMMAND(Self, Base, package)                                       \
    static constexpr std::string_view kPackage = ::zarn::net::Package::package; \
    std::string getClassName() const override {                                 \
        return ::zarn::net::FullNameOf<Self>();                                 \
    }                                                                           \
    std::string ToString() const override;                                      \
    ZARN_RECORD(Self, Base)

namespace zarn::net {

/// Anything that travels in a frame of its own.
struct BasicCommand {
    BasicCommand() = default;
    BasicCommand(const BasicCommand&) = default;
    BasicCommand& operator=(const BasicCommand&) = default;
    virtual ~BasicCommand() = default;

    /// With its package.
    virtual std::string getClassName() const = 0;
    /// The log text, in which secrets are masked.
    virtual std::string ToString() const = 0;
};

using CommandPtr = std::shared_ptr<BasicCommand>;

/// An answer's number is its request's plus this.
inline constexpr int kAnswerOffset = 1000;

struct AbstractCommand : BasicCommand {
    ZARN_COMMAND(AbstractCommand, BasicCommand, kCommands);
    ZARN_FIELD(id, int64_t, Wire<uint32_t>);
    ZARN_ACCESSORS(getId, setId, id)
};

struct AbstractRequest : AbstractCommand {
    ZARN_COMMAND(AbstractRequest, AbstractCommand, kCommands);

    /// Sent on the game's own account, so the player sees neither a wait nor a failure. It doesn't travel.
    bool sentFromBackground = false;
};

struct AbstractResponse : AbstractCommand {
    ZARN_COMMAND(AbstractResponse, AbstractCommand, kCommands);
    ZARN_FIELD(requestId, int64_t, Wire<uint32_t>);
    ZARN_FIELD(errCode, int32_t);
    ZARN_FIELD(errMessage, std::string);
    ZARN_ACCESSORS(getRequestId, setRequestId, requestId)
    ZARN_ACCESSORS(getErrCode, setErrCode, errCode)
    ZARN_ACCESSORS(getErrMessage, setErrMessage, errMessage)

    /// The request answered, when the client still remembers it. It doesn't travel.
    std::shared_ptr<const AbstractRequest> request;

    bool IsOk() const { return errCode == 0; }
    ErrorEnum ErrEnum() const { return static_cast<ErrorEnum>(errCode); }
};

/// Pushed by the server, in the body of any answer.
struct AbstractNotification : AbstractCommand {
    ZARN_COMMAND(AbstractNotification, AbstractCommand, kCommands);
};

/// The server may send this in place of any answer.
struct ErrorResponse : AbstractResponse {
    ZARN_COMMAND(ErrorResponse, AbstractResponse, kServer);
};

}  // namespace zarn::net
