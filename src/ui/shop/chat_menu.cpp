/*
 * Runs the global chat window and its button. Lines from the server, from the last handshake's
 * history and from the player's own input meet in PostToChat, which counts them as unread, stores
 * them and redraws the open window. The history is created once, by Init when a handshake is there
 * or else by Show, and until then a posted line can be counted but is not stored. While the window
 * is open the ping runs faster, and Hide slows it down again. The cells are only a view of the
 * stored records and are refilled from them on each redraw.
 */
#include "ui/shop/chat_menu.h"

#include <regex>

#include "controllers/chat_controller.h"
#include "controllers/tables/game_settings_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_layout.h"
#include "foundation/game_register.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "net/monitor/ping_controller.h"
#include "protocol/profile/handshake.h"
#include "ui/core/bank_message.h"
#include "ui/core/notification_label.h"
#include "ui/core/view.h"

namespace zarn::ui {
namespace {

/// While the chat is open, other players' lines should arrive quickly.
constexpr float kOpenPingPeriod = 1.5f;
// Ten times the open period; Hide goes back to it.
constexpr float kClosedPingPeriod = 15;
// The unread count stops here, which is also HISTORY_SIZE, the number of lines that are kept.
constexpr int kMaxUnread = 20;
/// The time and the id, quieter than the name and still plain on the chat's dark well.
constexpr const char* kStampColor = "9FC4E8FF";

// Set by OnCreated; the buttons check Find for null because the window may not have been created
// yet.
Ref<ChatMenu> theChat;

struct OwnerColors {
    const char* name;
    const char* message;
};

// SYSTEM leaves the switch and shares the final return with values outside the enum. Having no
// default case lets the compiler warn when a new owner type is added without colours.
OwnerColors ColorsOf(MessageOwnerType owner) {
    switch (owner) {
        case MessageOwnerType::OTHERS: return {"00B8FA", "FFFFFF"};
        case MessageOwnerType::SELF: return {"BAF700", "BAF700"};
        case MessageOwnerType::CLAN_MATE: return {"62D1AB", "62D1AB"};
        case MessageOwnerType::PRIVATE: return {"FF63B4", "FF63B4"};
        case MessageOwnerType::GROUP_MATE: return {"1AC1FF", "1AC1FF"};
        case MessageOwnerType::SYSTEM: break;
    }
    return {"FFA044", "FFA044"};
}

// Find may return null, and then the period is simply left alone.
void SetPingPeriod(float seconds) {
    if (auto* ping = GameRegister::Find<net::PingController>()) ping->ChangePingPeriod(seconds);
}

}  // namespace

// A line.

std::string MessageCell::NicknameMarkup(int profileId, std::string_view nickname, std::string_view time,
                                        MessageOwnerType owner) {
    // A system line has no player behind it, so it carries no number; a player with id 42 gets
    // "#42".
    const std::string id = owner == MessageOwnerType::SYSTEM ? std::string() : "#" + std::to_string(profileId);
    // The placeholders go by index, not by order: {4} is the stamp colour, used twice, and {3} the
    // owner's name colour. The time and the name are escaped before they go in, so a tag in a
    // nickname shows as text and cannot close the colour around it.
    return Format(
        "<color=#{4}><size=30>{0}</size></color> <color=#{3}>{1}</color><color=#{4}><size=33>{2}</size></color>",
        EscapeMarkup(time), EscapeMarkup(nickname), id, ColorsOf(owner).name, kStampColor);
}

std::string MessageCell::MessageMarkup(std::string_view message, MessageOwnerType owner) {
    return Format("<color=#{1}>{0}</color>", EscapeMarkup(message), ColorsOf(owner).message);
}

// Cells are reused for other lines, so each call sets the id and both texts anew.
void MessageCell::Init(int id, const std::string& name, const std::string& text, const std::string& time,
                       MessageOwnerType type) {
    profileId = id;
    // The id outranks the given type. History and incoming lines are posted as OTHERS, so with an
    // own id of 7 a line from profile 7 turns into SELF here, and id 0 turns into SYSTEM.
    MessageOwnerType owner = type;
    if (id == 0) {
        owner = MessageOwnerType::SYSTEM;
    } else if (id == GameRegister::Get<model::UserProfile>().id) {
        owner = MessageOwnerType::SELF;
    }
    nickname->SetText(NicknameMarkup(id, name, time, owner));
    message->SetText(MessageMarkup(text, owner));
}

// The window.

ChatMenu* ChatMenu::Find() {
    return theChat.Get();
}

void ChatMenu::OnCreated() {
    theChat = Ref<ChatMenu>(*this);
    // Other players' lines come with any answer from the start, long before the chat's button is first shown.
    GameRegister::Get<controllers::ChatController>().MessageReceived.Subscribe(
        this, [this](const protocol::ChatMessage& line) {
            PostToChat(line.profileId, line.name, line.message, line.dateTime, MessageOwnerType::OTHERS,
                       ChatType::Global, true);
        });
}

// Runs from the button's start and again from each Show. The check on the history keeps a later
// call from replacing lines gathered since; with no handshake yet, the next call tries again. A
// null label clears the reference.
void ChatMenu::Init(NotificationLabel* label) {
    notificationLabel_ = label ? Ref<NotificationLabel>(*label) : Ref<NotificationLabel>();
    if (!history_) {
        if (const auto& handshake = GameRegister::Get<controllers::GameSettingsDao>().LastSessionHandshake)
            InitHistory(handshake->chatMessages);
    }
    UpdateNotify();
}

// Replaces whatever was stored. The Global entry is created before the loop because PostToChat
// appends only to channels that already exist, and notify is false so that old lines do not count
// as unread.
void ChatMenu::InitHistory(const std::vector<protocol::ChatMessage>& globalHistory) {
    history_.emplace();
    (*history_)[ChatType::Global];
    for (const protocol::ChatMessage& line : globalHistory)
        PostToChat(line.profileId, line.name, line.message, line.dateTime, MessageOwnerType::OTHERS, ChatType::Global,
                   false);
}

// Null before the history exists. The pointer leads into the map, so it must not be kept across
// InitHistory.
const std::vector<ChatMessageRecord>* ChatMenu::History() const {
    if (!history_) return nullptr;
    const auto found = history_->find(ChatType::Global);
    return found == history_->end() ? nullptr : &found->second;
}

void ChatMenu::PostToChat(int profileId, const std::string& nick, const std::string& text, int64_t dateTime,
                          MessageOwnerType type, ChatType chatType, bool notify) {
    // The time is turned into text once, at posting, and stays as it is on later redraws.
    ChatMessageRecord record{.profileId = profileId,
                             .name = model::UserProfile::GetNameOrPlaceholder(profileId, nick),
                             .message = text,
                             .time = GetTime(dateTime),
                             .type = type};
    // Lines that arrive while the window is showing count as read. At 20 unread, one more leaves
    // the count at 20.
    if (notify && !IsActiveAndEnabled()) {
        unreadCount_ = std::min(kMaxUnread, unreadCount_ + 1);
        UpdateNotify();
    }
    if (history_) {
        if (auto found = history_->find(chatType); found != history_->end()) {
            found->second.push_back(std::move(record));
            // Each post adds one line, so dropping one is enough: the 21st line pushes out the
            // oldest.
            if (found->second.size() > HISTORY_SIZE) found->second.erase(found->second.begin());
        }
    }
    if (IsActiveAndEnabled()) {
        // Measured before the rebuild, which changes the content's height. Position 0 is the
        // bottom, so a player who has scrolled up to older lines is not pulled away from them.
        const bool atBottom = scroll->NormalizedPosition() < 0.1f;
        RebuildCells();
        if (atBottom) StartRoutine(ScrollToBottomNextFrame());
    }
}

// Cells are built only when there are too few, and surplus ones are hidden rather than destroyed.
// With 3 cells and 5 lines, Line4 and Line5 are added; the history limit also bounds the number of
// cells.
void ChatMenu::RebuildCells() {
    // Gives the reference below something to bind to when there is no history, without copying the
    // stored lines.
    const std::vector<ChatMessageRecord> none;
    const std::vector<ChatMessageRecord>& lines = History() ? *History() : none;
    while (cells_.size() < lines.size()) {
        Widget& built = MessageCell::Layout("Line" + std::to_string(cells_.size() + 1)).Build(container.Get());
        cells_.push_back(Ref<MessageCell>(built.Node().Get<MessageCell>()));
    }
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->Node().SetActive(i < lines.size());
        if (i < lines.size()) {
            const ChatMessageRecord& line = lines[i];
            cells_[i]->Init(line.profileId, line.name, line.message, line.time, line.type);
        }
    }
}

// Waits a frame so that the rebuilt lines can be laid out before the scroll position is set.
Routine ChatMenu::ScrollToBottomNextFrame() {
    co_await NextFrame();
    scroll->SetNormalizedPosition(0);
}

void ChatMenu::Show() {
    Init(notificationLabel_.Get());
    // A window opened before any handshake starts with no history, and keeps the lines from then on.
    if (!history_) InitHistory({});
    // When the popup does not open, the unread count and the ping period stay as they were.
    if (!OpenPopup({this, [this] { scroll->SetNormalizedPosition(0); }})) return;
    unreadCount_ = 0;
    SetPingPeriod(kOpenPingPeriod);
    UpdateNotify();
    OnGlobalChatBtnClick();
}

void ChatMenu::OnGlobalChatBtnClick() {
    // The global channel is the only one: its tab is the window, and it always opens on the latest lines.
    if (GameObject* row = sendBtn->Node().Parent()) row->SetActive(true);
    inputField->Placeholder().SetTerm("EnterText");
    container->SetActive(true);
    // Lines that came while the window was closed were stored without being drawn, so the cells
    // catch up here.
    RebuildCells();
    StartRoutine(ScrollToBottomNextFrame());
}

// Does nothing when the window is not showing, so a repeated call neither changes the ping nor
// closes twice.
void ChatMenu::Hide() {
    if (!IsActiveAndEnabled()) return;
    SetPingPeriod(kClosedPingPeriod);
    ClosePopup({}, "WindowClose");
}

void ChatMenu::UpdateNotify() {
    if (notificationLabel_) notificationLabel_->SetCountOnRedBubble(unreadCount_);
}

// Tags are matched lazily, up to the nearest ">", so "<b>hi</b>" becomes "hi" instead of vanishing
// whole. The second trim removes spaces the tags had enclosed: "<b> a </b>" ends as "a", which at
// one character is too short to send and gives an empty result.
std::string ChatMenu::CleanLine(std::string_view typed) {
    static const std::regex kTag("<.*?>");
    const std::string untagged = std::regex_replace(std::string(Trim(typed)), kTag, "");
    std::u32string characters = DecodeUtf8(Trim(untagged));
    if (characters.size() <= 1) return {};
    // The limit counts decoded characters, not bytes, so the cut never splits a UTF-8 sequence.
    if (characters.size() > MESSAGE_MAX_SIZE) characters.resize(MESSAGE_MAX_SIZE);
    return EncodeUtf8(characters);
}

void ChatMenu::OnSendBtnClick() {
    Audio::Play("Click");
    const std::string line = CleanLine(inputField->GetText());
    // A rejected line stays in the field, where the player can go on editing it.
    if (line.empty()) return;
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    // The own line is shown at once, stamped with the current server time, without waiting for an
    // answer.
    PostToChat(profile.id, profile.GetNameOrPlaceholder(), line,
               GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime(), MessageOwnerType::SELF,
               ChatType::Global, false);
    GameRegister::Get<controllers::ChatController>().SendMessage(line, true);
    inputField->SetText("");
}

// Shifts the device's clock by the line's age, which is measured in server seconds. With the
// server at 1000, a line of 940 and a local time of 12:30:00, the shift is -60 and the result
// "12:29". Without a server clock the text is empty.
std::string ChatMenu::GetTime(int64_t dateTime) const {
    const auto* clock = GameRegister::Find<ServerTimeSynchronization>();
    if (!clock) return {};
    const DateTime local = DateTimeUtils::LocalNow() + std::chrono::seconds(dateTime - clock->GetCurrentServerTime());
    return DateTimeUtils::formatPattern(local, "HH:mm");
}

}  // namespace zarn::ui

namespace zarn::ui {

// A counting button hands its badge to the chat, which from then on updates it; other buttons hide
// theirs.
void ChatButton::OnStarted() {
    if (!countsUnread) return badge->SetActive(false);
    if (ChatMenu* chat = ChatMenu::Find()) chat->Init(badge.Get());
}

void ChatButton::Open() {
    Audio::Play("Click");
    // The lines come and go through the server, so without it the window would only look broken.
    if (!GameRegister::Get<net::NetworkMonitor>().IsServerReachable())
        return BankMessage::ShowNetworkNotReachablePopup();
    if (ChatMenu* chat = ChatMenu::Find()) chat->Show();
}

}  // namespace zarn::ui
