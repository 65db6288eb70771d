#pragma once

#include <string>
#include <vector>

#include "protocol/features/inbox.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class CommonRewardCell;
class NotificationLabel;
class View;

/// Fills the first cells with a letter's rewards, as many as there are cells. Rewards that cannot be read are left
/// out and logged, and the rest of the letter still shows. True when at least one reward shows.
bool FillLetterRewards(const protocol::InboxMessageStructure& letter, const std::vector<Ref<CommonRewardCell>>& cells);

/// One letter in the list: its title, the start of its text or its rewards, and how old it is.
class InboxLetterCell final : public Component {
public:
    static constexpr size_t kShortBody = 50;
    static constexpr int kCells = 3;

    static View Layout();
    /// The start of the body, in characters, with an ellipsis when there is more.
    static std::string ShortBody(std::string_view body);
    /// "less than a minute" under a minute, otherwise the largest unit.
    static std::string AgeText(int64_t seconds);

    void Init(const protocol::InboxMessageStructure& letter);
    void OnClick();

    Ref<GameObject> informer;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> timeLeft;
    Ref<Text> timeReceived;
    std::vector<Ref<CommonRewardCell>> cells;
    protocol::InboxMessageStructure inboxMsg;
};

/// The player's letters, the newest first, with a button that collects every reward and one that reads them all.
class InboxPopup final : public PopupWindow {
public:
    static View Layout();

    void Show();
    void Hide();
    void RebuildCells();
    void CollectAllRewards();
    void ReadAll();

    Ref<ObjectPool> letterCellsPool;
    Ref<GameObject> cellsContainer;
    Ref<Button> collectBtn;
    Ref<Button> readBtn;
    std::vector<Ref<InboxLetterCell>> cells;

protected:
    void OnCreated() override;
};

/// One letter in full, with its rewards and the button that collects them.
class InboxLetterPopup final : public PopupWindow {
public:
    static constexpr int kCells = 4;

    static View Layout();

    void Show(const protocol::InboxMessageStructure& letter);
    void Hide();
    void OnCollectClick();

    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> awardsTitle;
    Ref<Button> collectBtn;
    Ref<GameObject> rewardsRow;
    std::vector<Ref<CommonRewardCell>> cells;
    protocol::InboxMessageStructure inboxMsg;
};

/// The letters' button on the campaign and runner pages, with the count of unread ones.
class LetterButton final : public Component {
public:
    static View Layout();
    static void SetAll(bool visible, int unreadCount);

    Ref<GameObject> body;
    Ref<NotificationLabel> badge;
};

}  // namespace zarn::ui
