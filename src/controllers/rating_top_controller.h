#pragma once

#include <vector>

#include "controllers/abstract_controller.h"
#include "protocol/features/leaderboard.h"

namespace zarn::controllers {

/// The leaderboard, best first.
class RatingTopController : public AbstractController {
public:
    /// Calls back even when no answer comes; the earlier list then stays.
    void SendTopRequest(Action callback);
    void Reset() { topProfiles_.clear(); }

    int TopProfilesCount() const { return static_cast<int>(topProfiles_.size()); }
    /// Both give null when there is none.
    const protocol::RatingProfileStructure* GetProfile(int index) const;
    const protocol::RatingProfileStructure* GetProfileRecord(int profileId) const {
        return GetProfile(GetPlace(profileId) - 1);
    }
    /// From 1; 0 for a player who is not on it.
    int GetPlace(int profileId) const;

private:
    std::vector<protocol::RatingProfileStructure> topProfiles_;
};

}  // namespace zarn::controllers
