/*
 * Fetches the leaderboard and answers look-ups in the list kept from the last successful answer.
 * Indexes count from 0 and places from 1, so the header's GetProfileRecord subtracts 1, and a
 * player who is not listed turns from place 0 into index -1, for which GetProfile gives null.
 */
#include "controllers/rating_top_controller.h"

namespace zarn::controllers {

void RatingTopController::SendTopRequest(Action callback) {
    ShowLoading();
    connection_.Send<protocol::TopResponse>(protocol::TopRequest{},
                                            {Owner::Forever(),
                                             [this, callback](const protocol::TopResponse& response) {
                                                 topProfiles_ = response.topProfiles;
                                                 HideLoading();
                                                 callback();
                                             }},
                                            {Owner::Forever(), [callback](ErrorEnum) {
                                                 HideLoading();
                                                 callback();
                                             }});
}

// The pointer leads into topProfiles_ itself, so it must not be kept across Reset or the next
// answer.
const protocol::RatingProfileStructure* RatingTopController::GetProfile(int index) const {
    if (index < 0 || index >= TopProfilesCount()) return nullptr;
    return &topProfiles_[index];
}

int RatingTopController::GetPlace(int profileId) const {
    const auto found = std::ranges::find(topProfiles_, profileId, &protocol::RatingProfileStructure::id);
    return found == topProfiles_.end() ? 0 : static_cast<int>(found - topProfiles_.begin()) + 1;
}

}  // namespace zarn::controllers
