/*
 * Keeps a battle's step count and applies queued player actions by it. Each action carries a frame
 * number; `Step` hands the queue to `PlayerActionProcessor`, which takes out the due ones, finds
 * each one's hero by id and stops it or sets its velocity. Creatures are handed to the world as
 * shared pointers, while the game keeps plain pointers for listing and counting them.
 */
#include "model/battle/draskel_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "foundation/numbers/double_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"

namespace zarn::battle {

void AbstractGame::AddFrameAction(PlayerAction action, int frame) {
    action.frameNumber = frame;
    actions.push_back(std::move(action));
}

void PlayerActionProcessor::ProcessAll(std::vector<PlayerAction>& actions) {
    for (size_t i = 0; i < actions.size();) {
        // Overdue actions run as well: one for frame 3 is still applied when the current frame is
        // 5. Later ones keep their place in the queue.
        if (actions[i].frameNumber > game_.currentFrame) {
            ++i;
            continue;
        }
        // Taken out first, so that an action that throws is dropped all the same.
        const PlayerAction due = std::move(actions[i]);
        // The next action slides into slot `i`, which is why the index doesn't advance here.
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        Process(due);
    }
}

void PlayerActionProcessor::Process(const PlayerAction& action) {
    Hero* player = game_.GetPlayerById(action.playerId);
    if (!player) {
        Console::LogError(fmt::format("Failed to get player {}", action.playerId));
        return;
    }
    if (action.clientEvent == ClientEvent::Walk) HandleWalk(action, *player);
}

void PlayerActionProcessor::HandleWalk(const PlayerAction& action, Agent& player) {
    if (action.toggle == 0) {
        player.Stop();
        return;
    }
    // Missing parameters count as 0.
    const int dx = action.clientParams.size() > 0 ? action.clientParams[0] : 0;
    const int dz = action.clientParams.size() > 1 ? action.clientParams[1] : 0;
    player.SetVelocity(DoubleUtils::UnpackFromInt(dx), DoubleUtils::UnpackFromInt(dz));
}

void DraskelGame::AddPlayer(int playerId, std::shared_ptr<Hero> player) {
    if (!mainPlayer) mainPlayer = player.get();
    const auto [entry, added] = players_.insert_or_assign(playerId, player);
    if (added) world_.AddAgent(std::move(player));
}

void DraskelGame::AddCreature(std::shared_ptr<AiCreature> creature) {
    // The plain pointer has to be taken before the move below, which leaves `creature` empty.
    creatures_.push_back(creature.get());
    world_.AddAgent(std::move(creature));
}

Hero* DraskelGame::GetPlayerById(int id) const {
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : found->second.get();
}

int DraskelGame::ActiveCreaturesCount() const {
    return static_cast<int>(std::ranges::count_if(creatures_, [](const AiCreature* c) { return c->active; }));
}

void DraskelGame::Step(float /*dTime*/) {
    // Runs before the count goes up, so an action queued for the current frame between steps is
    // applied by the very next step. Queued at frame 7, it runs in the step that ends at frame 8.
    playerActionProcessor_.ProcessAll(actions);
    ++currentFrame;
}

}  // namespace zarn::battle
