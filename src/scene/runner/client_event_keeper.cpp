/*
 * Queues one player's inputs in order of arrival and hands them to the game's current frame.
 * Processing leaves the queue as it is, so without ClearExpiredEvents the next call would hand
 * over the same actions again.
 */
#include "scene/runner/client_event_keeper.h"

#include "engine/core/format.h"
#include "foundation/collections/array_utils.h"
#include "model/battle/draskel_game.h"

namespace zarn::battle {

void LocalClientEventKeeper::AddClientEvent(ClientEvent event, int8_t toggle, std::vector<int> params) {
    actions_.push_back({playerId_, 0, event, toggle, std::move(params)});
}

void LocalClientEventKeeper::ProcessEvents(DraskelGame& game) {
    for (const PlayerAction& action : actions_) game.AddCurrentFrameAction(action);
}

std::string PlayerAction::ToString() const {
    // The cast makes toggle print as a number, since an int8_t may be formatted as a character.
    return Format("Action (player={0}, frame={1}, event={2}, toggle={3}, params={4}", playerId, frameNumber,
                  EnumName(clientEvent), static_cast<int>(toggle), ArrayUtils::toString(clientParams));
}

}  // namespace zarn::battle
