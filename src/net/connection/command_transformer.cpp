/*
 * Wraps outgoing commands in envelopes, unwraps incoming ones, and ties each response to the
 * request it answers. TransformRequest numbers a request and remembers it in requestHistory_;
 * TransformResponse later looks up the response's requestId there.
 */
#include "net/connection/command_transformer.h"

#include <atomic>

#include "engine/core/error.h"
#include "foundation/game_settings.h"
#include "net/http/envelope.h"

namespace zarn::net {
namespace {

// Shared by all transformers, so their ids don't collide. The increment comes first, so the first
// id is 1 and 0 can mean "no request" in FillInRequest.
std::atomic<int32_t> nextRequestId = 0;

}  // namespace

CommandPtr DraskCommandTransformer::TransformRequest(const CommandPtr& command) {
    if (const auto request = std::dynamic_pointer_cast<AbstractRequest>(command)) {
        AssignId(*request);
        EnqToHistory(request);
    }
    const BasicCommand& plain = *command;
    // Tested after the numbering above, so a request that travels without an envelope still gets
    // its id and its place in the history.
    if (!JsonEnabled || typeid(plain) == typeid(HttpProtoCommand) || NonTransformed.contains(typeid(plain))) {
        return command;
    }
    return Envelope::Wrap(plain, commandResolver_, GameSettings::Current().UncompressedThresholdInBytes);
}

CommandPtr DraskCommandTransformer::TransformResponse(const CommandPtr& command) {
    if (!JsonEnabled || dynamic_cast<const AbstractCommand*>(command.get())) return FillInRequest(command);
    const auto* envelope = dynamic_cast<const HttpProtoCommand*>(command.get());
    if (!envelope) throw Error("Expected an envelope, got " + command->getClassName());
    return FillInRequest(Envelope::Unwrap(*envelope, commandResolver_));
}

void DraskCommandTransformer::AssignId(AbstractRequest& request) {
    request.id = ++nextRequestId;
}

void DraskCommandTransformer::EnqToHistory(std::shared_ptr<const AbstractRequest> request) {
    // Drops the oldest from the back to make room: with a depth of 3 and 3 entries, it keeps 2
    // before the new one goes in front.
    if (requestHistory_.size() >= historyDepth) requestHistory_.resize(historyDepth - 1);
    requestHistory_.push_front(std::move(request));
}

CommandPtr DraskCommandTransformer::FillInRequest(CommandPtr command) const {
    auto* response = dynamic_cast<AbstractResponse*>(command.get());
    if (response && response->requestId != 0) {
        const auto found = std::ranges::find(requestHistory_, response->requestId, &AbstractRequest::id);
        // A request that has already dropped out of the history leaves this pointer null.
        if (found != requestHistory_.end()) response->request = *found;
    }
    return command;
}

}  // namespace zarn::net
