#include "server/features/inbox.h"

#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

constexpr int32_t kAllLetters = 0;

std::string TextFor(const Call& call, const LetterRule::Texts& texts) {
    const auto found = texts.find(call.Profile().playerPrefs->lang);
    return found != texts.end() ? found->second : texts.begin()->second;
}

void Modify(Call& call, const ModifyInboxRequest& request, ModifyInboxResponse& response) {
    std::vector<InboxMessageStructure>& inbox = call.player.inbox;
    const auto isMeant = [&](const InboxMessageStructure& letter) {
        return request.inboxMessageId == kAllLetters || letter.id == request.inboxMessageId;
    };
    Require(IsDeclared(request.action), ErrorEnum::INVALID_ARGUMENT, "Unknown action");
    Require(std::ranges::any_of(inbox, isMeant), ErrorEnum::INBOX_MESSAGE_NOT_FOUND);

    const bool takesAwards = request.action == ModifyInboxAction::TakeAward;
    for (InboxMessageStructure& letter : inbox) {
        if (!isMeant(letter) || (takesAwards && letter.awardsString.empty())) continue;
        letter.read = true;
        if (!takesAwards) continue;
        std::ranges::copy(RollAwards(call, std::exchange(letter.awardsString, {})),
                          std::back_inserter(response.awards));
        letter.awardsTitle.clear();
    }
    Require(!takesAwards || !response.awards.empty(), ErrorEnum::INBOX_EMPTY_AWARD);
    Give(call, response.awards);
}

void DescribeInbox(const Call& call, ModifyInboxResponse& response) {
    response.inbox = call.player.inbox;
}

void PushInbox(Call& call, const GetInboxRequest&) {
    call.pushesAfter.push_back(InboxOf(call));
}

}  // namespace

void SendLetter(Call& call, const LetterRule& letter) {
    std::vector<InboxMessageStructure>& inbox = call.player.inbox;
    inbox.push_back({.id = inbox.empty() ? 1 : inbox.back().id + 1,
                     .creationDate = int64_t{call.now} * 1000,
                     .title = TextFor(call, letter.title),
                     .body = TextFor(call, letter.body),
                     .awardsTitle = TextFor(call, letter.awardsTitle),
                     .awardsString = letter.awards});
}

net::CommandPtr InboxOf(const Call& call) {
    const auto push = std::make_shared<InboxNotification>();
    push->inbox = call.player.inbox;
    return push;
}

void AddInboxHandlers(HandlerTable& table) {
    table.On(Modify, DescribeInbox);
    table.On(PushInbox);
}

}  // namespace zarn::server
