/*
 * Builds the one table that holds the handlers of all features. A new feature needs its Add
 * function declared in the header and called here, or its requests find no handler.
 */
#include "server/features/features.h"

namespace zarn::server {

HandlerTable AllHandlers() {
    HandlerTable table;
    AddAccountHandlers(table);
    AddBattlePassHandlers(table);
    AddChatHandlers(table);
    AddCheckInHandlers(table);
    AddChestHandlers(table);
    AddEquipmentHandlers(table);
    AddFastBattleHandlers(table);
    AddInboxHandlers(table);
    AddLeaderboardHandlers(table);
    AddMerchantHandlers(table);
    AddPurchaseHandlers(table);
    AddRaceHandlers(table);
    AddRewardHandlers(table);
    AddTalentHandlers(table);
    return table;
}

}  // namespace zarn::server
