/*
 * Posts chat lines under a local rate limit, explains refusals in a dialog and hands incoming
 * lines to subscribers. A post passes the interval check, is sent, and is then answered by a
 * result or a network error. The sole state is the time of the last send, which incoming lines do
 * not touch. The reply callbacks capture nothing and find the dialogs through the registry.
 */
#include "controllers/chat_controller.h"

#include <chrono>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "foundation/localization_helper.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/server_time_synchronization.h"
#include "net/connection/player_feedback.h"

namespace zarn::controllers {

using protocol::PostToChatErrorEnum;
using Dismissal = net::IDialogs::Dismissal;

namespace {

/// Seconds that must pass between two posts.
constexpr double INTERVAL_TIMEOUT = 1;

void ShowBox(const std::string& text, Dismissal dismissal = Dismissal::AnyTap) {
    GameRegister::Get<net::IDialogs>().Inform(LocalizationHelper::Localize("Attention"), text, dismissal);
}

/// The end of a ban, which the server gives in its own seconds, on the player's clock.
std::string LocalBanEnd(int32_t chatMuteUntil) {
    // Both times here are the server's, so a wrong device clock does not distort the time left. If
    // the server is at 1000 and the ban ends at 4600, 3600 seconds remain, shown as 15:00 to a
    // player whose clock says 14:00.
    const int64_t secondsLeft = chatMuteUntil - GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime();
    const DateTime end = DateTimeUtils::LocalNow() + std::chrono::seconds(secondsLeft);
    return DateTimeUtils::formatPattern(end, "dd-MM-yyyy HH:mm");
}

// Expects a failed result: the default branch would give even SUCCESS the flood text, so the
// caller filters that out first.
std::string RefusalText(const protocol::PostToChatResult& result) {
    switch (result.error) {
        case PostToChatErrorEnum::NOT_ALLOWED: {
            std::string text = LocalizationHelper::Localize("ChatNotAllowed");
            // Without a positive end time the date line is left out.
            if (result.chatMuteUntil > 0) {
                text += "\n" +
                        Format(LocalizationHelper::Localize("ChatBanExpiredDate"), LocalBanEnd(result.chatMuteUntil));
            }
            return text;
        }
        case PostToChatErrorEnum::LEVEL_REQUIRED: return LocalizationHelper::Localize("PostToChatErrorLevelRequired");
        case PostToChatErrorEnum::TEMPORARY_UNAVAILABLE:
            return LocalizationHelper::Localize("PostToChatErrorTemporaryUnavailable");
        default: return LocalizationHelper::Localize("ChatFlooder");
    }
}

}  // namespace

// Starting from the current time means that a post within the first second after construction is
// refused too.
ChatController::ChatController() : lastTimeSent_(Time::RealTime()) {
    connection_.Listen<protocol::ChatMessageEvent>({this, [this](const protocol::ChatMessageEvent& event) {
                                                        // Subscribers receive a reference, so an event
                                                        // without a message is dropped.
                                                        if (event.message) MessageReceived.Emit(*event.message);
                                                    }});
}

void ChatController::SendMessage(std::string text, bool toGlobal) {
    const double now = Time::RealTime();
    // The bound is inclusive: after a send at 10.0, a try at 11.0 is refused and one at 11.1 goes
    // out. A refused try does not restart the wait.
    if (now - lastTimeSent_ <= INTERVAL_TIMEOUT) {
        ShowBox(LocalizationHelper::Localize("ChatFlooder"), Dismissal::ButtonOnly);
        return;
    }
    // Set before the answer is known, so a post that fails also counts towards the interval.
    lastTimeSent_ = now;
    protocol::PostToChat post;
    post.message = std::move(text);
    post.toGlobal = toGlobal;
    connection_.Send<protocol::PostToChatResult>(
        std::move(post),
        {Owner::Forever(),
         [](const protocol::PostToChatResult& result) {
             if (result.error != PostToChatErrorEnum::SUCCESS) ShowBox(RefusalText(result));
         }},
        {Owner::Forever(),
         [](ErrorEnum) { ShowBox(LocalizationHelper::Localize("PostToChatErrorTemporaryUnavailable")); }});
}

}  // namespace zarn::controllers
