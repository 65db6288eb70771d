/*
 * Keeps the chat in a database table and brings new lines to the player when the game pings.
 * TakeLinesAfter does the reading for both the history and the pings and moves lastChatLineSeen,
 * so a ping doesn't repeat what the history has shown. Post writes a line only if VerdictOn finds
 * nothing against it.
 */
#include "server/features/chat.h"

#include "engine/core/text.h"
#include "net/command/service_messages.h"
#include "server/features/accounts.h"
#include "server/features/features.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

constexpr int kLinesShown = 20;
constexpr size_t kLongestLine = 160;
constexpr int32_t kRepeatWait = 30;

/// Moves the player's mark to the end of the chat.
std::vector<ChatMessage> TakeLinesAfter(Call& call, int64_t lineId) {
    std::vector<ChatMessage> lines;
    // Descending order makes the limit keep the newest lines: of 50 unread, the last 20 come out
    // and the older 30 are passed over, as the mark moves to the end.
    Rows rows = call.database.Query(
        "SELECT id, player, name, message, time FROM chat WHERE id > ? ORDER BY id DESC LIMIT ?", lineId, kLinesShown);
    while (rows.Next()) {
        // The greater id wins because the rows run from newest to oldest, and a history read from
        // 0 must not turn the mark back.
        call.player.lastChatLineSeen = std::max(call.player.lastChatLineSeen, rows.Integer(0));
        lines.push_back({.profileId = static_cast<int32_t>(rows.Integer(1)),
                         .name = rows.Text(2),
                         .message = rows.Text(3),
                         .dateTime = static_cast<int32_t>(rows.Integer(4))});
    }
    std::ranges::reverse(lines);
    return lines;
}

PostToChatErrorEnum VerdictOn(Call& call, std::string_view text) {
    if (text.empty() || DecodeUtf8(text).size() > kLongestLine) return PostToChatErrorEnum::NOT_ALLOWED;
    Rows last = call.database.Query("SELECT message, time FROM chat WHERE player = ? ORDER BY id DESC LIMIT 1",
                                    call.Profile().id);
    if (!last.Next()) return PostToChatErrorEnum::SUCCESS;
    // At 0 seconds any line is too fast; from 1 to 29 only a repeat of the last text is refused;
    // from 30 on it may be repeated.
    const int64_t waited = call.now - last.Integer(1);
    if (waited == 0) return PostToChatErrorEnum::TOO_FAST;
    return waited < kRepeatWait && last.Text(0) == text ? PostToChatErrorEnum::DUPLICATED
                                                        : PostToChatErrorEnum::SUCCESS;
}

void Post(Call& call, const PostToChat& request, PostToChatResult& result) {
    const UserProfileStructure& author = call.Profile();
    const std::string_view text = Trim(request.message);
    result.error = VerdictOn(call, text);
    if (result.error != PostToChatErrorEnum::SUCCESS) return;
    // The name is stored with the line, so a later change of name leaves old lines as they were.
    call.database.Run("INSERT INTO chat (player, name, message, time) VALUES (?, ?, ?, ?)", author.id,
                      PublicName(author.id, author.playerPrefs->name), text, call.now);
}

// The game looks at `error` alone.
void ExplainFailure(const Call&, PostToChatResult& result) {
    if (!result.IsOk()) result.error = PostToChatErrorEnum::TEMPORARY_UNAVAILABLE;
}

// The author's window has shown a line already, so it gets no echo.
void DeliverNewLines(Call& call, const net::Ping&, net::Pong&) {
    for (ChatMessage& line : TakeLinesAfter(call, call.player.lastChatLineSeen)) {
        if (line.profileId == call.Profile().id) continue;
        const auto event = std::make_shared<ChatMessageEvent>();
        event->message = std::move(line);
        event->toGlobal = true;
        call.pushesAfter.push_back(event);
    }
}

}  // namespace

std::vector<ChatMessage> TakeChatHistory(Call& call) {
    // Starting from 0 asks for the newest lines whether or not they were seen before.
    return TakeLinesAfter(call, 0);
}

void AddChatHandlers(HandlerTable& table) {
    table.On(Post, ExplainFailure);
    table.On(DeliverNewLines);
}

}  // namespace zarn::server
