#pragma once

#include <deque>
#include <memory>
#include <set>
#include <typeindex>

#include "net/command/command.h"

namespace zarn::net {

class ICommandResolver;

/// Changes the form of a connection's commands on their way out and in.
class ICommandTransformer {
public:
    virtual ~ICommandTransformer() = default;

    virtual CommandPtr TransformRequest(const CommandPtr& command) = 0;
    /// Nothing when there is nothing to hand on.
    virtual CommandPtr TransformResponse(const CommandPtr& command) = 0;
};

/// Numbers requests, carries commands as JSON in the envelope, and links each response to the request it answers.
class DraskCommandTransformer final : public ICommandTransformer {
public:
    /// An answer to an older request stays unlinked.
    static constexpr size_t historyDepth = 20;

    explicit DraskCommandTransformer(const ICommandResolver& resolver) : commandResolver_(resolver) {}

    CommandPtr TransformRequest(const CommandPtr& command) override;
    CommandPtr TransformResponse(const CommandPtr& command) override;

    /// While it is off, commands are only numbered and linked.
    bool JsonEnabled = true;
    bool JsonDisabled() const { return !JsonEnabled; }
    /// Classes that travel without the envelope.
    std::set<std::type_index> NonTransformed;

private:
    /// Ids come from one counter for the whole process, as the request is taken for sending.
    static void AssignId(AbstractRequest& request);
    void EnqToHistory(std::shared_ptr<const AbstractRequest> request);
    CommandPtr FillInRequest(CommandPtr command) const;

    const ICommandResolver& commandResolver_;
    std::deque<std::shared_ptr<const AbstractRequest>> requestHistory_;  // Newest first.
};

}  // namespace zarn::net
