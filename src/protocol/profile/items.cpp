/*
 * Copies chest slots, finds newly filled ones and tests a chest's state by the server's clock,
 * which must be in `GameRegister` before `IsOpening` or `IsOpened` is called.
 */
#include "protocol/profile/items.h"

#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"

namespace zarn::protocol {

ChestSlots ChestItem::DeepClone(ChestSlots chests) {
    // The by-value parameter is already the copy; this pads or cuts it to exactly `MaxSlots`.
    chests.resize(MaxSlots);
    return chests;
}

std::vector<ChestItem> ChestItem::Arrivals(const ChestSlots& before, const ChestSlots& after) {
    std::vector<ChestItem> arrived;
    for (size_t slot = 0; slot < after.size(); ++slot) {
        // Only a slot that was empty, or lay beyond the end of `before`, counts; a chest that
        // replaced another is not an arrival.
        if (!after[slot] || (slot < before.size() && before[slot])) continue;
        ChestItem& chest = arrived.emplace_back(*after[slot]);
        // Set on the copy, so `after` stays as it was.
        chest.index = static_cast<int32_t>(slot);
    }
    return arrived;
}

bool ChestItem::IsOpening() const {
    return IsOpeningAt(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
}

bool ChestItem::IsOpened() const {
    return IsOpenedAt(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
}

}  // namespace zarn::protocol
