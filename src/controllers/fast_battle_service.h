#pragma once

#include <vector>

#include "config/resources/economy.h"
#include "engine/core/object.h"

namespace zarn::model {
class UserProfile;
}

namespace zarn::controllers {

/// What an instant result of each chapter costs and pays.
class FastBattleService : public Object {
public:
    /// Once the resource tables are loaded. Throws for a chapter without its fast-battle text.
    FastBattleService& OnAppInit();

    int FastBattleCount() const { return static_cast<int>(fastBattles_.size()); }
    /// Both throw outside the list.
    const config::FastBattleParams& GetFastBattleByIndex(int index) const;
    const config::FastBattleParams& GetFastBattleByChapter(int chapterNumber) const {
        return GetFastBattleByIndex(chapterNumber - 1);
    }
    static bool IsFastBattleAllowed(const model::UserProfile& profile);

private:
    std::vector<config::FastBattleParams> fastBattles_;
};

}  // namespace zarn::controllers
