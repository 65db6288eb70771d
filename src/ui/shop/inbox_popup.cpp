/*
 * Fills and drives the letter list, the single-letter popup and the button that leads to them. All
 * letters live in the InboxController: clicks only send it requests, and its Changed event makes
 * an open list rebuild itself. Cells come from a pool and are reused, so each Init must set every
 * part anew. Letter dates are in milliseconds while the server clock is read in seconds, so they
 * are divided before they are compared.
 */
#include "ui/shop/inbox_popup.h"

#include "config/resources/payment_helper.h"
#include "controllers/inbox_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/time_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

constexpr int64_t kOneMinute = 60;
constexpr int64_t kMillisecondsInSecond = 1000;

controllers::InboxController& Controller() {
    return GameRegister::Get<controllers::InboxController>();
}

int64_t Now() {
    return GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime();
}

}  // namespace

// Shared by list cells and the letter popup, which differ only in how many reward cells they pass.
// The result tells the caller whether to show its reward parts.
bool FillLetterRewards(const protocol::InboxMessageStructure& letter, const std::vector<Ref<CommonRewardCell>>& cells) {
    // A cell may still hold another letter's rewards, so all are hidden before any early return.
    for (const Ref<CommonRewardCell>& cell : cells) cell->Node().SetActive(false);
    if (letter.awardsString.empty()) return false;
    config::PaymentHelper::RewardParams params;
    try {
        params = config::PaymentHelper::ExtractPaymentParams(letter.awardsString, 1);
    } catch (const std::exception& error) {
        Console::LogError(Format("Letter {0} has rewards that cannot be read: {1}", letter.id, error.what()));
        return false;
    }
    // Counts only accepted rewards, so a rejected one leaves no gap: with a known, an unknown and
    // another known reward, the two known ones land in cells 0 and 1.
    size_t filled = 0;
    for (const config::PaymentResource::RewardParam& param : params) {
        if (filled == cells.size()) break;
        if (cells[filled]->Init(param)) {
            ++filled;
        } else {
            Console::LogWarning(Format("Letter {0}: no such reward as {1}", letter.id, param.Key));
        }
    }
    return filled > 0;
}

// A letter in the list.

std::string InboxLetterCell::ShortBody(std::string_view body) {
    const std::u32string characters = DecodeUtf8(body);
    // The limit counts decoded characters, not bytes, so the cut never splits a UTF-8 sequence. A
    // body of 50 characters comes back whole; one of 51 becomes its first 50 and three dots.
    if (characters.size() <= kShortBody) return std::string(body);
    return EncodeUtf8(std::u32string_view(characters).substr(0, kShortBody)) + "...";
}

std::string InboxLetterCell::AgeText(int64_t seconds) {
    // Negative spans end here too, for instance when the expiry date has just passed.
    if (seconds < kOneMinute) return Localization::Translate("LessThanMinute");
    // A lone unit reads "5 h", not "05 h".
    std::string text(Trim(TimeUtils::LongStringTime(seconds, {.onlyHighest = true})));
    // The zero goes only when another digit follows it, so "10 h" and a plain "0 h" stay as they
    // are.
    if (text.size() > 1 && text[0] == '0' && text[1] >= '0' && text[1] <= '9') text.erase(0, 1);
    return text;
}

// Rewards and body text share the same place in the cell, so the text shows only when no reward
// could be filled in.
void InboxLetterCell::Init(const protocol::InboxMessageStructure& letter) {
    inboxMsg = letter;
    const bool hasRewards = FillLetterRewards(letter, cells);
    informer->SetActive(!letter.read);
    title->SetLiteralText(letter.title);
    description->SetLiteralText(ShortBody(letter.body));
    description->Node().SetActive(!hasRewards);
    timeLeft->Node().SetActive(letter.expireDate > 0);
    // A date of 0 means there is none, and the label stays hidden. Otherwise an expireDate of
    // 7200000 counts as second 7200 before Now() is taken off.
    if (letter.expireDate > 0) timeLeft->SetLiteralText(AgeText(letter.expireDate / kMillisecondsInSecond - Now()));
    timeReceived->Node().SetActive(letter.creationDate > 0);
    if (letter.creationDate > 0)
        timeReceived->SetLiteralText(AgeText(Now() - letter.creationDate / kMillisecondsInSecond));
}

void InboxLetterCell::OnClick() {
    if (inboxMsg.id == 0) return;
    Audio::Play("Click");
    // A copy, because a Changed event raised during MarkAsRead would rebuild the list and could
    // put another letter into inboxMsg before the popup opens.
    const protocol::InboxMessageStructure letter = inboxMsg;
    if (!letter.read) Controller().MarkAsRead(letter.id);
    if (InboxLetterPopup* popup = AppMenu::Main().inboxLetterPopup.Get()) popup->Show(letter);
}

// The list.

void InboxPopup::OnCreated() {
    // A closed list ignores changes, since Show rebuilds it anyway. An open one closes once the
    // last letter is gone.
    Controller().Changed.Subscribe(this, [this] {
        if (!IsOpen()) return;
        if (Controller().Inbox().empty()) {
            Hide();
        } else {
            RebuildCells();
        }
    });
}

void InboxPopup::Show() {
    RebuildCells();
    OpenPopup();
}

void InboxPopup::Hide() {
    ClosePopup();
}

void InboxPopup::RebuildCells() {
    const std::vector<protocol::InboxMessageStructure>& inbox = Controller().Inbox();
    const size_t n = inbox.size();
    // Brings the number of cells to the number of letters and keeps those already there: with 5
    // cells and 3 letters, two go back to the pool; with 3 and 5, two are fetched.
    while (cells.size() > n) {
        letterCellsPool->ReturnObject(cells.front()->Node());
        cells.erase(cells.begin());
    }
    while (cells.size() < n) {
        GameObject& cell = letterCellsPool->GetObject();
        cell.SetParent(cellsContainer.Get(), Keep::Local);
        cells.emplace_back(cell.Get<InboxLetterCell>());
    }
    // The inbox is read from its end, so with three letters cell 0 gets inbox[2] and cell 2 gets
    // inbox[0].
    for (size_t k = 0; k < n; ++k) cells[k]->Init(inbox[n - 1 - k]);
    // One letter with rewards is enough to show this button, and one unread letter the next. An
    // empty inbox hides both, as any_of is false for an empty range.
    collectBtn->Node().SetActive(
        std::ranges::any_of(inbox, [](const auto& letter) { return !letter.awardsString.empty(); }));
    readBtn->Node().SetActive(std::ranges::any_of(inbox, [](const auto& letter) { return !letter.read; }));
}

// kAllLetters takes the place of a letter's id. Nothing is redrawn here; the list waits for
// Changed.
void InboxPopup::CollectAllRewards() {
    Audio::Play("Click");
    Controller().CollectReward(controllers::InboxController::kAllLetters);
}

void InboxPopup::ReadAll() {
    Audio::Play("Click");
    Controller().MarkAsRead(controllers::InboxController::kAllLetters);
}

// One letter.

void InboxLetterPopup::Show(const protocol::InboxMessageStructure& letter) {
    // Kept so that OnCollectClick knows which letter to collect, whatever happens to the list cell
    // that opened the popup.
    inboxMsg = letter;
    const bool hasRewards = FillLetterRewards(letter, cells);
    collectBtn->Node().SetActive(hasRewards);
    rewardsRow->SetActive(hasRewards);
    title->SetLiteralText(letter.title);
    description->SetLiteralText(letter.body);
    awardsTitle->SetLiteralText(letter.awardsTitle);
    // Hides the whole line around the label, not just its text, when the rewards have no title.
    if (GameObject* parent = awardsTitle->Node().Parent()) parent->SetActive(!letter.awardsTitle.empty());
    OpenPopup();
}

void InboxLetterPopup::Hide() {
    ClosePopup();
}

void InboxLetterPopup::OnCollectClick() {
    Audio::Play("Click");
    Controller().CollectReward(inboxMsg.id);
    Hide();
}

// The pages' button.

void LetterButton::SetAll(bool visible, int unreadCount) {
    // Buttons on inactive pages are included, so a page opened later already shows the right state
    // and count.
    for (LetterButton* button : Scene::FindAllComponents<LetterButton>(Inactive::Include)) {
        button->body->SetActive(visible);
        button->badge->SetCountOnRedBubble(unreadCount);
    }
}

}  // namespace zarn::ui
