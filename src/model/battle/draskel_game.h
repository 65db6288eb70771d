#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/battle/agent.h"
#include "model/battle/player_action.h"

namespace zarn::battle {

class AiCreature;
class DraskelGame;
class Hero;

/// Counts game steps and queues the players' actions for them.
class AbstractGame : public Object {
public:
    virtual void Step(float dTime) = 0;

    void AddFrameAction(PlayerAction action, int frame);
    void AddCurrentFrameAction(PlayerAction action) { AddFrameAction(std::move(action), currentFrame); }
    void ClearActions() { actions.clear(); }

    std::vector<PlayerAction> actions;
    int currentFrame = 0;
};

/// Applies the actions whose step has come.
class PlayerActionProcessor {
public:
    explicit PlayerActionProcessor(DraskelGame& game) : game_(game) {}

    void ProcessAll(std::vector<PlayerAction>& actions);
    void Process(const PlayerAction& action);

private:
    static void HandleWalk(const PlayerAction& action, Agent& player);

    DraskelGame& game_;
};

/// One level's battle. Nobody is ever removed from it: a dead monster only stops being `active`.
class DraskelGame final : public AbstractGame {
public:
    /// One sequence for heroes, monsters, pets and missiles, from 1.
    int GetNextId() { return ++lastEntityId_; }
    void AddPlayer(int playerId, std::shared_ptr<Hero> player);
    void AddCreature(std::shared_ptr<AiCreature> creature);

    Hero* GetPlayerById(int id) const;
    /// Copy it before a loop that may summon.
    const std::vector<AiCreature*>& GetCreatures() const { return creatures_; }
    int ActiveCreaturesCount() const;
    World& GetWorld() { return world_; }

    void Step(float dTime) override;

    Hero* mainPlayer = nullptr;  ///< The first player added.

private:
    World world_;
    PlayerActionProcessor playerActionProcessor_{*this};
    std::map<int, std::shared_ptr<Hero>> players_;
    std::vector<AiCreature*> creatures_;
    int lastEntityId_ = 0;
};

}  // namespace zarn::battle
