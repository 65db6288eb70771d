/*
 * Keeps the player's letters, hands out their awards and shows them in the player's language.
 * Sending a letter stores both the finished text and, under the same id, the texts in all
 * languages. Whenever the inbox goes out, in an answer or as a push, a copy is put into the
 * current language, so a change of language reaches old letters too. Awards stay a string until
 * they are taken, and only then are they rolled.
 */
#include "server/features/inbox.h"

#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

// Can't clash with a real letter, because SendLetter numbers them from 1.
constexpr int32_t kAllLetters = 0;

std::string TextFor(const Call& call, const LetterRule::Texts& texts) {
    if (texts.empty()) return {};
    const auto found = texts.find(call.Profile().playerPrefs->lang);
    // Where the player's language is missing, the first text in the map serves instead.
    return found != texts.end() ? found->second : texts.begin()->second;
}

/// The inbox as the player reads it now, in the language the player last chose.
std::vector<InboxMessageStructure> LettersOf(const Call& call) {
    std::vector<InboxMessageStructure> letters = call.player.inbox;
    for (InboxMessageStructure& letter : letters) {
        const auto texts = call.player.letterTexts.find(letter.id);
        // A letter without stored texts keeps the wording it was saved with.
        if (texts == call.player.letterTexts.end()) continue;
        letter.title = TextFor(call, texts->second.title);
        letter.body = TextFor(call, texts->second.body);
        // Taking the awards clears this title, and without the condition it would come back here.
        if (!letter.awardsString.empty()) letter.awardsTitle = TextFor(call, texts->second.awardsTitle);
    }
    return letters;
}

void Modify(Call& call, const ModifyInboxRequest& request, ModifyInboxResponse& response) {
    std::vector<InboxMessageStructure>& inbox = call.player.inbox;
    const auto isMeant = [&](const InboxMessageStructure& letter) {
        return request.inboxMessageId == kAllLetters || letter.id == request.inboxMessageId;
    };
    Require(IsDeclared(request.action), ErrorEnum::INVALID_ARGUMENT, "Unknown action");
    // Checked apart from the awards, so that a wrong id and a letter with nothing to take give
    // different errors.
    Require(std::ranges::any_of(inbox, isMeant), ErrorEnum::INBOX_MESSAGE_NOT_FOUND);

    const bool takesAwards = request.action == ModifyInboxAction::TakeAward;
    for (InboxMessageStructure& letter : inbox) {
        // Taking awards passes over letters that have none and leaves them unread if they were.
        // Other actions mark whichever letters are meant as read.
        if (!isMeant(letter) || (takesAwards && letter.awardsString.empty())) continue;
        letter.read = true;
        if (!takesAwards) continue;
        // The string is emptied as it is handed over, so the same awards can't be taken twice.
        std::ranges::copy(RollAwards(call, std::exchange(letter.awardsString, {})),
                          std::back_inserter(response.awards));
        letter.awardsTitle.clear();
    }
    // With all letters meant, one that holds awards is enough.
    Require(!takesAwards || !response.awards.empty(), ErrorEnum::INBOX_EMPTY_AWARD);
    Give(call, response.awards);
}

void DescribeInbox(const Call& call, ModifyInboxResponse& response) {
    response.inbox = LettersOf(call);
}

// Has no response of its own; the inbox travels as a push.
void PushInbox(Call& call, const GetInboxRequest&) {
    call.pushesAfter.push_back(InboxOf(call));
}

}  // namespace

void SendLetter(Call& call, const LetterRule& letter) {
    std::vector<InboxMessageStructure>& inbox = call.player.inbox;
    // Letters are appended, so the last one has the highest id: after 7 comes 8.
    const int32_t id = inbox.empty() ? 1 : inbox.back().id + 1;
    inbox.push_back({.id = id,
                     .creationDate = int64_t{call.now} * 1000,
                     .title = TextFor(call, letter.title),
                     .body = TextFor(call, letter.body),
                     .awardsTitle = TextFor(call, letter.awardsTitle),
                     .awardsString = letter.awards});
    call.player.letterTexts.insert_or_assign(id, letter);
}

net::CommandPtr InboxOf(const Call& call) {
    const auto push = std::make_shared<InboxNotification>();
    push->inbox = LettersOf(call);
    return push;
}

void AddInboxHandlers(HandlerTable& table) {
    table.On(Modify, DescribeInbox);
    table.On(PushInbox);
}

}  // namespace zarn::server
