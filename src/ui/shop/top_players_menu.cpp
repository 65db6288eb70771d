/*
 * Fills the leaderboard page from RatingTopController. Opening the page redraws the player's
 * pinned row at once, and asks for the top only when the controller holds no profiles. The answer
 * runs SetUpScroll, which sizes and reloads the list and redraws the pinned row. List rows and the
 * pinned row both go through SetPlayer, so they follow the same rules.
 */
#include "ui/shop/top_players_menu.h"

#include "controllers/rating_top_controller.h"
#include "engine/core/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/view.h"

namespace zarn::ui {
namespace {

controllers::RatingTopController& Top() {
    return GameRegister::Get<controllers::RatingTopController>();
}

}  // namespace

void TopCell::Reload(RecyclingList&, int index) {
    // Places count from 1, so index 0 is shown as place 1. Without a record the row keeps what it
    // showed before.
    if (const protocol::RatingProfileStructure* record = Top().GetProfile(index)) SetPlayer(*record, index + 1);
}

void TopCell::SetPlayer(const protocol::RatingProfileStructure& record, int placeNumber) {
    // Place 2 gets the sprite "top_place_2"; place 4 has no badge; a place of 0 or below shows
    // "..." and no badge either.
    const bool top3 = placeNumber >= 1 && placeNumber <= 3;
    place->SetLiteralText(placeNumber > 0 ? std::to_string(placeNumber) : "...");
    rating->SetLiteralText(std::to_string(record.rating));
    level->SetLiteralText(std::to_string(record.level));
    team->SetTerm("NotInTeam");
    nickname->SetLiteralText(model::UserProfile::GetNameOrPlaceholder(record.id, record.name));
    badge->SetEnabled(top3);
    if (top3) badge->SetSprite("top_place_" + std::to_string(placeNumber));
    const bool own = record.id == GameRegister::Get<model::UserProfile>().id;
    const std::string whose = own ? "player" : "default";
    background->SetSprite("top_cell_background_" + whose);
    progress->SetSprite("top_cell_progress_" + whose);
}

void TopPlayersMenu::OnNewTabSelected(GameObject& newTab) {
    if (&newTab != &Node()) return;
    UpdatePlayerCell();
    if (Top().TopProfilesCount() > 0) return;
    // A list reset after a race shows nothing until the new one comes, and nothing at all when it does not come.
    infinityScroll->SetCount(0);
    Top().SendTopRequest({this, [this] { SetUpScroll(); }});
}

void TopPlayersMenu::SetUpScroll() {
    const int count = Top().TopProfilesCount();
    // An empty answer leaves the list at the zero rows set before the request.
    if (count == 0) return;
    infinityScroll->SetCount(count);
    infinityScroll->Reload();
    UpdatePlayerCell();
}

void TopPlayersMenu::UpdatePlayerCell() {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const protocol::RatingProfileStructure own{
        .id = profile.id, .name = profile.nickname, .level = profile.level, .rating = profile.rating};
    playerPlaceCell->SetPlayer(own, Top().GetPlace(profile.id));
}

}  // namespace zarn::ui
