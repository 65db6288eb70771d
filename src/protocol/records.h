/*
 * Keeps the protocol's types in three lists that apply a macro X to each row, so that code can
 * generate something per type without repeating the names. Command rows give a number and a type,
 * structure rows a type alone. The connections' own commands have a separate list and carry
 * `net::`, because they belong to another namespace. The other two lists are expanded below to
 * give each serializer instance a short name, and all three stay defined for whoever includes this
 * header. A new record needs its header among the includes and a row in the fitting list.
 */
#pragma once

// Every record of the protocol and every command's number, for code that handles them all.

#include "net/codec/serializer.h"
#include "net/command/service_messages.h"
#include "net/http/http_proto_command.h"
#include "protocol/features/battle_pass.h"
#include "protocol/features/chat.h"
#include "protocol/features/chests.h"
#include "protocol/features/device.h"
#include "protocol/features/diagnostics.h"
#include "protocol/features/inbox.h"
#include "protocol/features/leaderboard.h"
#include "protocol/features/offers.h"
#include "protocol/features/purchases.h"
#include "protocol/features/rewards.h"
#include "protocol/features/upgrades.h"
#include "protocol/profile/awards.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/profile/check_in.h"
#include "protocol/profile/equipment.h"
#include "protocol/profile/handshake.h"
#include "protocol/profile/hero_structure.h"
#include "protocol/profile/item_kinds.h"
#include "protocol/profile/items.h"
#include "protocol/profile/merchants.h"
#include "protocol/profile/player_prefs.h"
#include "protocol/profile/profile_link.h"
#include "protocol/profile/purchase_counters.h"
#include "protocol/profile/server_config.h"
#include "protocol/profile/user_profile_structure.h"
#include "protocol/race/race_messages.h"
#include "protocol/race/race_structures.h"

// The commands that the connections themselves use.
#define ZARN_CONNECTION_COMMANDS(X) \
    X(1, net::HttpProtoCommand)     \
    X(10, net::BugReport)           \
    X(34, net::Ping)                \
    X(1000, net::ErrorResponse)     \
    X(1034, net::Pong)              \
    X(2014, net::OutdatedVersionNotification)

// Requests take the small numbers and their answers 1000 more; pushes start at 2000, races and chat at 10000.
#define ZARN_COMMANDS(X)                  \
    X(2, CheckInRequest)                  \
    X(4, RegisterForNotifyRequest)        \
    X(6, UpgradeTalentRequest)            \
    X(7, UpgradeEquipRequest)             \
    X(8, PurchaseRequest)                 \
    X(9, StageRewardRequest)              \
    X(11, TimeRewardStateRequest)         \
    X(12, TakeTimeRewardRequest)          \
    X(13, FuseEquipRequest)               \
    X(15, PlayerPrefsRequest)             \
    X(16, GetProfileRequest)              \
    X(17, LinkProfileRequest)             \
    X(18, RepeatLevelUpAwardRequest)      \
    X(20, DisassembleEquipRequest)        \
    X(21, FastBattleRequest)              \
    X(22, MerchantPurchaseRequest)        \
    X(23, BattlePassRewardRequest)        \
    X(24, BattlePassInfoRequest)          \
    X(25, ModifyInboxRequest)             \
    X(26, GetInboxRequest)                \
    X(27, AdvertisingIdSetRequest)        \
    X(28, RerollItemPropertiesRequest)    \
    X(29, PostToChat)                     \
    X(30, TopRequest)                     \
    X(31, ChestOpenRequest)               \
    X(32, ChestCollectRequest)            \
    X(33, ChestBoostRequest)              \
    X(35, PvpPlayRequest)                 \
    X(51, TestRequest)                    \
    X(100, FakeRequest)                   \
    X(1002, CheckInResponse)              \
    X(1006, UpgradeTalentResponse)        \
    X(1007, UpgradeEquipResponse)         \
    X(1008, PurchaseResponse)             \
    X(1009, StageRewardResponse)          \
    X(1011, TimeRewardStateResponse)      \
    X(1012, TakeTimeRewardResponse)       \
    X(1013, FuseEquipResponse)            \
    X(1015, PlayerPrefsResponse)          \
    X(1016, GetProfileResponse)           \
    X(1017, LinkProfileResponse)          \
    X(1018, RepeatAwardResponse)          \
    X(1020, DisassembleEquipResponse)     \
    X(1021, FastBattleResponse)           \
    X(1022, MerchantPurchaseResponse)     \
    X(1023, BattlePassRewardResponse)     \
    X(1024, BattlePassInfoResponse)       \
    X(1025, ModifyInboxResponse)          \
    X(1027, AdvertisingIdSetResponse)     \
    X(1028, RerollItemPropertiesResponse) \
    X(1029, PostToChatResult)             \
    X(1030, TopResponse)                  \
    X(1031, ChestOpenResponse)            \
    X(1032, ChestCollectResponse)         \
    X(1033, ChestBoostResponse)           \
    X(1035, PvpPlayResponse)              \
    X(1051, TestResponse)                 \
    X(1100, FakeResponse)                 \
    X(2003, HandshakeNotification)        \
    X(2004, OffersNotification)           \
    X(2005, InboxNotification)            \
    X(2023, BattlePassRewardNotification) \
    X(10001, MatchmakeRequest)            \
    X(10002, FinishRoundRequest)          \
    X(10020, ChatMessageEvent)            \
    X(11001, MatchmakeResponse)           \
    X(11002, FinishRoundResponse)

// These rows carry no number, so a macro passed as X takes one argument here and two for the
// commands. The names are unqualified and are looked up where the list is expanded, which must
// therefore be a place that sees the names of `zarn::protocol`. Rows are in alphabetical order, so
// a double is easy to spot. Every row but the last ends in a backslash: a row appended after
// `UserProfileStructure` needs one added to that line, or the list ends there and the new row is
// left outside it.
#define ZARN_STRUCTURES(X)       \
    X(AdsAndOffersStructure)     \
    X(BattleLoot)                \
    X(BattlePassReward)          \
    X(BattlePassStructure)       \
    X(BattlePassTier)            \
    X(BattleSeason)              \
    X(BattleTask)                \
    X(BonusItem)                 \
    X(ChapterRun)                \
    X(ChapterRunBonusDrop)       \
    X(ChapterRunDrop)            \
    X(ChapterRunScroll)          \
    X(ChatMessage)               \
    X(ChestItem)                 \
    X(DisassemblingResource)     \
    X(Duration)                  \
    X(EquipmentItem)             \
    X(EquipmentRef)              \
    X(GenericAwardStructure)     \
    X(GenericWithdrawStructure)  \
    X(GuaranteedEpicAwardStatus) \
    X(HeroStructure)             \
    X(InboxMessageStructure)     \
    X(ItemProperty)              \
    X(MerchantChapterStructure)  \
    X(MerchantSlotStructure)     \
    X(MerchantStructure)         \
    X(OfferStructure)            \
    X(PaymentStructure)          \
    X(PlayerPrefsRecord)         \
    X(RatingProfileStructure)    \
    X(RivalInfo)                 \
    X(RunLevelRewardResource)    \
    X(RunLevelRewardStructure)   \
    X(RunRecordMetaStructure)    \
    X(RunStructure)              \
    X(SandboxSettingsResource)   \
    X(SceneStructure)            \
    X(ScrollItem)                \
    X(SimpleProfileStructure)    \
    X(SpecialOffersStructure)    \
    X(TalentItem)                \
    X(UserProfileStructure)

// Every record's serializer is the one template; `CheckInRequestBinarySerializer` and the like name its instances.
namespace zarn::net {
using HttpProtoCommandBinarySerializer = CommandBinarySerializer<HttpProtoCommand>;
using BugReportBinarySerializer = CommandBinarySerializer<BugReport>;
using PingBinarySerializer = CommandBinarySerializer<Ping>;
using ErrorResponseBinarySerializer = CommandBinarySerializer<ErrorResponse>;
using PongBinarySerializer = CommandBinarySerializer<Pong>;
using OutdatedVersionNotificationBinarySerializer = CommandBinarySerializer<OutdatedVersionNotification>;
}  // namespace zarn::net

namespace zarn::protocol {
// The number is taken only to match the rows and is then dropped, so this use does not reveal two
// commands that share one. `X(2, CheckInRequest)` gives `CheckInRequestBinarySerializer`, an alias
// of `net::CommandBinarySerializer<CheckInRequest>`. The connection commands cannot go through
// here: pasting onto `net::Ping` gives `net::PingBinarySerializer`, and an alias cannot be
// declared under a qualified name. That is why theirs are written out in `zarn::net`, where a new
// one needs its own line.
#define ZARN_NAME_COMMAND_SERIALIZER(number, Type) using Type##BinarySerializer = net::CommandBinarySerializer<Type>;
// Structures have a different serializer template from commands, so a type in the wrong list gets
// an alias of the wrong one. Naming an instance does not instantiate it, so such a slip may stay
// hidden until the serializer is used. The semicolon is part of the macro because the rows have no
// separators.
#define ZARN_NAME_STRUCTURE_SERIALIZER(Type) using Type##BinarySerializer = net::StructureBinarySerializer<Type>;
// Both helpers must still be defined here, since a macro is replaced where it is used, not where
// the list is written. A row whose type no include declares fails to compile at this point; a
// forgotten row gives no error here, just no alias.
ZARN_COMMANDS(ZARN_NAME_COMMAND_SERIALIZER)
ZARN_STRUCTURES(ZARN_NAME_STRUCTURE_SERIALIZER)
#undef ZARN_NAME_COMMAND_SERIALIZER
#undef ZARN_NAME_STRUCTURE_SERIALIZER
}  // namespace zarn::protocol
