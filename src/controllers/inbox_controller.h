#pragma once

#include <vector>

#include "controllers/abstract_controller.h"
#include "protocol/features/inbox.h"

namespace zarn::controllers {

/// The player's letters. The server replaces the whole list with every change.
class InboxController : public AbstractController {
public:
    static constexpr int kAllLetters = -1;

    void Init();

    const std::vector<protocol::InboxMessageStructure>& Inbox() const { return inbox_; }
    void MarkAsRead(int letterId);
    /// Gives and shows the awards.
    void CollectReward(int letterId);
    /// Refreshes the letter buttons and raises `Changed`.
    void UpdateMenu();

    /// An open inbox popup rebuilds its cells, and hides when no letter is left.
    Event<> Changed;

private:
    void Modify(protocol::ModifyInboxAction action, int letterId);

    std::vector<protocol::InboxMessageStructure> inbox_;
};

}  // namespace zarn::controllers
