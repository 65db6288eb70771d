/*
 * Keeps the player's letters as the server last sent them. A pushed notification and the answer to
 * a modify request both replace the whole list and then refresh the menu. Both kinds of request go
 * through `Modify`, which takes the loading screen down on an answer and on an error alike.
 */
#include "controllers/inbox_controller.h"

#include "controllers/product_receiving_service.h"
#include "controllers/roles/main_menu_view.h"

namespace zarn::controllers {

void InboxController::Init() {
    connection_.Listen<protocol::InboxNotification>({this, [this](const protocol::InboxNotification& pushed) {
                                                         inbox_ = pushed.inbox;
                                                         UpdateMenu();
                                                     }});
}

void InboxController::MarkAsRead(int letterId) {
    if (letterId == kAllLetters) ShowLoading();
    Modify(protocol::ModifyInboxAction::MarkAsRead, letterId);
}

void InboxController::CollectReward(int letterId) {
    ShowLoading();
    Modify(protocol::ModifyInboxAction::TakeAward, letterId);
}

void InboxController::Modify(protocol::ModifyInboxAction action, int letterId) {
    protocol::ModifyInboxRequest request;
    request.action = action;
    // `kAllLetters` is -1 and goes out as id 0; an id such as 17 goes out unchanged.
    request.inboxMessageId = std::max(0, letterId);
    connection_.Send<protocol::ModifyInboxResponse>(
        std::move(request),
        {Owner::Forever(),
         [this](const protocol::ModifyInboxResponse& response) {
             HideLoading();
             // Even a refusal says which letters the player has.
             inbox_ = response.inbox;
             // Awards are given before `UpdateMenu` raises `Changed`, so its listeners run when
             // the player already has them.
             if (!response.awards.empty()) Get<ProductReceivingService>().GiveAndShow(response.awards);
             UpdateMenu();
         }},
        {Owner::Forever(), [](ErrorEnum) { HideLoading(); }});
}

void InboxController::UpdateMenu() {
    const auto unread = std::ranges::count(inbox_, false, &protocol::InboxMessageStructure::read);
    Get<IMainMenuView>().SetLetterButtons(!inbox_.empty(), static_cast<int>(unread));
    Changed.Emit();
}

}  // namespace zarn::controllers
