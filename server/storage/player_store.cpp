/*
 * Stores each player as one JSON text in the state column, and copies name, level and rating into
 * columns of their own so that SQL can sort and list players without parsing it. Save writes both
 * in one statement, which keeps them in step; Load reads the JSON alone. The seen column is a
 * rising counter, not a time, and LastSeenId picks its highest value.
 */
#include "server/storage/player_store.h"

#include "engine/core/format.h"
#include "foundation/record/json_codec.h"
#include "protocol/profile/retired_items.h"

namespace zarn::server {
namespace {

// Can run at every start, but leaves an existing table as it is, so a column added here won't
// reach older databases. The rating index has the very order that TopByRating asks for, and the
// seen index serves both Save and LastSeenId.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, name TEXT, level INTEGER, rating INTEGER, seen INTEGER, state TEXT);
    CREATE INDEX IF NOT EXISTS players_by_rating ON players (rating DESC, id);
    CREATE INDEX IF NOT EXISTS players_by_seen ON players (seen);
    CREATE TABLE IF NOT EXISTS accounts (
        platform INTEGER, login TEXT, token_hash TEXT, player INTEGER, PRIMARY KEY (platform, login));
    CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, player INTEGER);
    CREATE TABLE IF NOT EXISTS chat (id INTEGER PRIMARY KEY, player INTEGER, name TEXT, message TEXT, time INTEGER);
    CREATE TABLE IF NOT EXISTS skipped_time (seconds INTEGER);
    CREATE TABLE IF NOT EXISTS race_runs (
        id INTEGER PRIMARY KEY, level TEXT, version INTEGER, player INTEGER, name TEXT, skin INTEGER, rating INTEGER,
        data BLOB);
    CREATE INDEX IF NOT EXISTS race_runs_by_course ON race_runs (level, version, id);
)";

}  // namespace

Database OpenDatabase(const std::filesystem::path& folder) {
    // SQLite creates a missing file, but not a missing folder.
    std::filesystem::create_directories(folder);
    Database database(folder / "server.db");
    database.RunScript(kSchema);
    return database;
}

void PlayerStore::Add(Player& player) {
    // The empty row comes first because Save only updates, and because the JSON has to contain the
    // new id. No other insert may come between this and LastInsertedId.
    database_.Run("INSERT INTO players DEFAULT VALUES");
    player.profile.id = static_cast<int32_t>(database_.LastInsertedId());
    Save(player);
}

Player PlayerStore::Load(int32_t id) const {
    Rows rows = database_.Query("SELECT state FROM players WHERE id = ?", id);
    if (!rows.Next()) throw Error(Format("There is no player {0}", id));
    Player player = FromJson<Player>(rows.Text(0));
    // Changes only the loaded copy; the row keeps its old JSON until the next Save.
    protocol::ReplaceRetiredItems(player);
    return player;
}

void PlayerStore::Save(const Player& player) {
    const protocol::UserProfileStructure& profile = player.profile;
    // With counters 4, 7 and 9 in the table, the saved player gets 10; in a table with none set,
    // COALESCE turns the NULL maximum into 0 and the player gets 1. An id without a row changes
    // nothing and raises no error.
    database_.Run(
        "UPDATE players SET name = ?, level = ?, rating = ?, state = ?,"
        " seen = (SELECT COALESCE(MAX(seen), 0) + 1 FROM players) WHERE id = ?",
        profile.playerPrefs.value().name, profile.level, profile.rating, ToJson(player, JsonStyle::Table), profile.id);
}

int32_t PlayerStore::LastSeenId() const {
    // A row that was inserted but not yet saved has a NULL counter, which SQLite sorts last in
    // descending order.
    Rows rows = database_.Query("SELECT id FROM players ORDER BY seen DESC LIMIT 1");
    if (!rows.Next()) throw Error("No player has come to the server yet");
    return static_cast<int32_t>(rows.Integer(0));
}

std::vector<protocol::RatingProfileStructure> PlayerStore::TopByRating(int count) const {
    std::vector<protocol::RatingProfileStructure> top;
    // SQLite takes a negative limit as no limit at all; 0 gives an empty list.
    Rows rows = database_.Query("SELECT id, name, level, rating FROM players ORDER BY rating DESC, id LIMIT ?", count);
    while (rows.Next()) {
        top.push_back({.id = static_cast<int32_t>(rows.Integer(0)),
                       .name = rows.Text(1),
                       .level = static_cast<int32_t>(rows.Integer(2)),
                       .rating = static_cast<int32_t>(rows.Integer(3))});
    }
    return top;
}

}  // namespace zarn::server
