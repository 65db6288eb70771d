#pragma once

#include "net/command/command.h"
#include "protocol/features/battle_pass.h"
#include "protocol/profile/chapter_run.h"
#include "protocol/profile/user_profile_structure.h"

namespace zarn::protocol {

/// Reports what happened on the device; the answer's profile replaces the local one.
struct CheckInRequest : net::AbstractRequest {
    ZARN_COMMAND(CheckInRequest, net::AbstractRequest, kClient);
    /// Asks for the handshake and the other start-up pushes.
    ZARN_FIELD(handshake, bool);
    ZARN_FIELD(profile, std::optional<SimpleProfileStructure>);
    ZARN_FIELD(runs, std::vector<ChapterRun>);
    /// Now, on the clock of the runs' `timepoint`.
    ZARN_FIELD(timePoint, int32_t);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(currentSkin, int32_t);
    ZARN_FIELD(energy, int16_t);
    ZARN_FIELD(energyUpdateTime, int32_t);
    ZARN_FIELD(prefs, std::optional<PlayerPrefsRecord>);
    ZARN_FIELD(abGroup, std::optional<std::string>);
    ZARN_FIELD(appsFlyerId, std::string);
    ZARN_ACCESSORS(isHandshake, setHandshake, handshake)
    ZARN_ACCESSORS(getProfile, setProfile, profile)
};

struct CheckInResponse : net::AbstractResponse {
    ZARN_COMMAND(CheckInResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(userProfile, std::optional<UserProfileStructure>);
    ZARN_FIELD(serverTime, int32_t);
    ZARN_FIELD(battlePass, std::optional<BattlePassStructure>);
    ZARN_FIELD(runnerPlayPrice, int32_t);
};

}  // namespace zarn::protocol
