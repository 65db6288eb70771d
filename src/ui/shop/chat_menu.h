#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "protocol/features/chat.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class InputField;
class ScrollView;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class NotificationLabel;
class View;

ZARN_ENUM(ChatType, Global);
ZARN_ENUM(MessageOwnerType, OTHERS, SELF, CLAN_MATE, PRIVATE, GROUP_MATE, SYSTEM);

/// One shown line.
struct ChatMessageRecord {
    int profileId = 0;
    std::string name;
    std::string message;
    std::string time;  ///< "HH:mm", local.
    MessageOwnerType type = MessageOwnerType::OTHERS;
};

/// A line in the chat. Names and lines come from other players, so neither is ever read as markup.
class MessageCell final : public Component {
public:
    static View Layout(std::string name);
    /// Both texts, for `nickname` and `message`.
    static std::string NicknameMarkup(int profileId, std::string_view nickname, std::string_view time,
                                      MessageOwnerType owner);
    static std::string MessageMarkup(std::string_view message, MessageOwnerType owner);

    void Init(int profileId, const std::string& nickname, const std::string& message, const std::string& time,
              MessageOwnerType type);

    Ref<Text> nickname;
    Ref<Text> message;
    int profileId = 0;
};

/// The global chat over the main menu.
class ChatMenu final : public SheetWindow {
public:
    static constexpr int HISTORY_SIZE = 20;
    static constexpr size_t MESSAGE_MAX_SIZE = 160;

    static View Layout();

    void Init(NotificationLabel* label);
    void InitHistory(const std::vector<protocol::ChatMessage>& globalHistory);
    void PostToChat(int profileId, const std::string& nick, const std::string& text, int64_t dateTime,
                    MessageOwnerType type, ChatType chatType, bool notify);
    void Show();
    void Hide();
    void OnSendBtnClick();
    /// Selects the global channel: its input row, its placeholder and its lines, scrolled to the latest.
    void OnGlobalChatBtnClick();
    void UpdateNotify();
    /// Trimmed, without tags, and no longer than a line may be; empty when there is nothing worth sending.
    static std::string CleanLine(std::string_view typed);
    int UnreadCount() const { return unreadCount_; }
    const std::vector<ChatMessageRecord>* History() const;

    Ref<InputField> inputField;
    Ref<Button> sendBtn;
    Ref<ScrollView> scroll;
    Ref<GameObject> container;

protected:
    void OnCreated() override;

private:
    void RebuildCells();
    Routine ScrollToBottomNextFrame();
    std::string GetTime(int64_t dateTime) const;

    std::optional<std::map<ChatType, std::vector<ChatMessageRecord>>> history_;
    std::vector<Ref<MessageCell>> cells_;
    Ref<NotificationLabel> notificationLabel_;
    int unreadCount_ = 0;
};

}  // namespace zarn::ui

namespace zarn::ui {

/// The chat's button, with the count of lines that came while it was closed.
class ChatButton final : public Component {
public:
    /// One chat button counts the unread lines, that of the page where every start ends; the others keep no badge.
    static View Layout(bool countsUnread = true);

    Ref<NotificationLabel> badge;
    bool countsUnread = true;

protected:
    void OnStarted() override;

private:
    void Open();
};

}  // namespace zarn::ui
