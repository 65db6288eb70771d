/*
 * Shows a list of awards in a fixed set of cells and runs the caller's callback once the popup
 * closes. The instance registers itself on creation, so `Get` throws if called before that.
 */
#include "ui/shop/shop_rewards_popup.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/widgets/text.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/award_cell.h"

namespace zarn::ui {
namespace {

Ref<ShopRewardsPopup> thePopup;

}  // namespace

ShopRewardsPopup& ShopRewardsPopup::Get() {
    if (!thePopup) throw Error("The main menu has no rewards popup");
    return *thePopup;
}

void ShopRewardsPopup::OnCreated() {
    thePopup = Ref<ShopRewardsPopup>(*this);
}

void ShopRewardsPopup::Show(const protocol::Awards& awards, std::string titleTerm, Action closeCallback) {
    closeCallback_ = std::move(closeCallback);
    titleText->SetTerm(std::move(titleTerm));
    size_t shown = 0;
    for (const protocol::GenericAwardStructure& award : awards) {
        // Skipped awards take no cell, so the visible ones stay side by side without gaps.
        if (award.awardKind == protocol::AwardKindEnum::NONE || award.count <= 0) continue;
        if (shown >= cells.size()) {
            Console::LogWarning("ShopRewardsPopup: more awards than cells; the rest are not shown");
            break;
        }
        cells[shown]->SetActive(true);
        cells[shown]->Find<AwardCell>()->Init(award);
        ++shown;
    }
    // Cells left over from a longer list are hidden.
    for (size_t i = shown; i < cells.size(); ++i) cells[i]->SetActive(false);
    OpenPopup();
}

void ShopRewardsPopup::Close() {
    // A refused close keeps the callback for the next try.
    if (!ClosePopup()) return;
    AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    // Moved out before the call, so the callback may itself show this popup again with a new one.
    if (Action callback = std::move(closeCallback_)) callback();
}

}  // namespace zarn::ui
