#pragma once

#include "protocol/features/leaderboard.h"
#include "server/player.h"
#include "server/storage/database.h"

namespace zarn::server {

/// Opens the server's database in a folder, with every table in place.
Database OpenDatabase(const std::filesystem::path& folder);

/// The players' rows.
class PlayerStore {
public:
    explicit PlayerStore(Database& database) : database_(database) {}

    /// Gives the player an id.
    void Add(Player& player);
    /// Throws when there is no such player.
    Player Load(int32_t id) const;
    /// Also marks the player as the one seen last.
    void Save(const Player& player);
    /// Throws when there are no players.
    int32_t LastSeenId() const;
    /// Best first; of equal ratings, the older profile.
    std::vector<protocol::RatingProfileStructure> TopByRating(int count) const;

private:
    Database& database_;
};

}  // namespace zarn::server
