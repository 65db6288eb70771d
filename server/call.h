#pragma once

#include "engine/core/random_source.h"
#include "server/player.h"
#include "server/refusal.h"
#include "server/storage/account_store.h"
#include "server/storage/player_store.h"

namespace zarn::config {
class ResourceManager;
}

namespace zarn::server {

struct Rules;

/// What a handler works with while it answers one command of one player.
struct Call {
    /// Saved when the handler returns.
    Player player;
    /// Server time in seconds; it stands still during the call.
    int32_t now;
    /// Such as "https://127.0.0.1:8443".
    std::string origin;

    /// The server's own copy of the game's tables.
    const config::ResourceManager& tables;
    const Rules& rules;
    RandomSource& random;
    /// The fortune wheels' own, so that a spin leaves every other draw as it would have been.
    RandomSource& wheelRandom;
    Database& database;
    PlayerStore& players;
    AccountStore& accounts;

    /// They ride in the same body as the answer, on either side of it.
    std::vector<net::CommandPtr> pushesBefore;
    std::vector<net::CommandPtr> pushesAfter;

    protocol::UserProfileStructure& Profile() { return player.profile; }
    const protocol::UserProfileStructure& Profile() const { return player.profile; }
};

}  // namespace zarn::server
