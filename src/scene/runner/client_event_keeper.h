/*
 * Declares the input queue as an interface, with a local version that keeps one player's actions
 * in a vector. Inputs are added between steps, then passed to the game, then cleared by a separate
 * call.
 */
#pragma once

#include <vector>

#include "model/battle/player_action.h"

namespace zarn::battle {

class DraskelGame;

/// Gathers a player's inputs between two game steps.
class ClientEventKeeper {
public:
    virtual ~ClientEventKeeper() = default;
    virtual void AddClientEvent(ClientEvent event, int8_t toggle, std::vector<int> params) = 0;
    virtual void ProcessEvents(DraskelGame& game) = 0;
    // The local version drops the whole queue, whatever the age of its actions.
    virtual void ClearExpiredEvents() = 0;
};

class LocalClientEventKeeper final : public ClientEventKeeper {
public:
    explicit LocalClientEventKeeper(int playerId) : playerId_(playerId) {}

    void AddClientEvent(ClientEvent event, int8_t toggle, std::vector<int> params) override;
    void ProcessEvents(DraskelGame& game) override;
    void ClearExpiredEvents() override { actions_.clear(); }

private:
    int playerId_;
    std::vector<PlayerAction> actions_;
};

}  // namespace zarn::battle
