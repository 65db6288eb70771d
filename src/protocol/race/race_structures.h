#pragma once

#include "net/command/structure.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

/// The summary of a recorded run.
struct RunRecordMetaStructure : net::BasicStructure {
    ZARN_STRUCTURE(RunRecordMetaStructure, kPvpStructures);
    /// The version of the recording format.
    ZARN_FIELD(serialVersion, uint32_t);
    ZARN_FIELD(spawnPosition, uint8_t);
    ZARN_FIELD(_reserved_randomSeed, int32_t);
    ZARN_FIELD(totalTimeMillis, int32_t);
    ZARN_FIELD(finished, bool);
    ZARN_ACCESSORS(get_reserved_randomSeed, set_reserved_randomSeed, _reserved_randomSeed)
};

struct RunStructure : net::BasicStructure {
    ZARN_STRUCTURE(RunStructure, kPvpStructures);
    ZARN_FIELD(recordMeta, std::optional<RunRecordMetaStructure>);
    /// The recording, gzipped; at most 65535 bytes.
    ZARN_FIELD(recordData, std::vector<uint8_t>);
};

/// What one finishing place earns.
struct RunLevelRewardStructure : net::BasicStructure {
    ZARN_STRUCTURE(RunLevelRewardStructure, kPvpStructures);
    ZARN_FIELD(place, int32_t);
    ZARN_FIELD(rewards, Awards);
    ZARN_FIELD(fortuneWheelType, FortuneWheelType);
};

struct RivalInfo : net::BasicStructure {
    ZARN_STRUCTURE(RivalInfo, kPvpModel);
    ZARN_FIELD(profileId, int32_t);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(skin, int32_t);
    ZARN_FIELD(rating, int32_t);
};

}  // namespace zarn::protocol
