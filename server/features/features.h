#pragma once

#include "server/handler_table.h"

namespace zarn::server {

/// The handlers of every feature.
HandlerTable AllHandlers();

// Each is defined in the file of its feature.
void AddAccountHandlers(HandlerTable& table);
void AddBattlePassHandlers(HandlerTable& table);
void AddChatHandlers(HandlerTable& table);
void AddCheckInHandlers(HandlerTable& table);
void AddChestHandlers(HandlerTable& table);
void AddEquipmentHandlers(HandlerTable& table);
void AddFastBattleHandlers(HandlerTable& table);
void AddInboxHandlers(HandlerTable& table);
void AddLeaderboardHandlers(HandlerTable& table);
void AddMerchantHandlers(HandlerTable& table);
void AddPurchaseHandlers(HandlerTable& table);
void AddRaceHandlers(HandlerTable& table);
void AddRewardHandlers(HandlerTable& table);
void AddTalentHandlers(HandlerTable& table);

}  // namespace zarn::server
