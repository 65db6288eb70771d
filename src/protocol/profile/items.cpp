#include "protocol/profile/items.h"

#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"

namespace zarn::protocol {

ChestSlots ChestItem::DeepClone(ChestSlots chests) {
    chests.resize(MaxSlots);
    return chests;
}

bool ChestItem::IsOpening() const {
    return IsOpeningAt(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
}

bool ChestItem::IsOpened() const {
    return IsOpenedAt(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
}

}  // namespace zarn::protocol
