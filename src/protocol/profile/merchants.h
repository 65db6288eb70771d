#pragma once

#include "engine/core/enum_names.h"
#include "net/command/structure.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

ZARN_ENUM(MerchantType, EQUIPMENT, SCROLL);

/// One offer of a merchant. The first award is the one on show.
struct MerchantSlotStructure : net::BasicStructure {
    ZARN_STRUCTURE(MerchantSlotStructure, kStructures);
    ZARN_FIELD(withdraw, std::optional<GenericWithdrawStructure>);
    ZARN_FIELD(awards, Awards);
    ZARN_FIELD(consumed, bool);
    ZARN_ACCESSORS(getWithdraw, setWithdraw, withdraw)
    ZARN_ACCESSORS(getAwards, setAwards, awards)
    ZARN_ACCESSORS(isConsumed, setConsumed, consumed)
};

/// A merchant's offers for one chapter and hero; 0 stands for any.
struct MerchantChapterStructure : net::BasicStructure {
    ZARN_STRUCTURE(MerchantChapterStructure, kStructures);
    ZARN_FIELD(chapter, int16_t);
    ZARN_FIELD(heroId, int16_t);
    ZARN_FIELD(slots, std::vector<MerchantSlotStructure>);
    ZARN_ACCESSORS(getChapter, setChapter, chapter)
    ZARN_ACCESSORS(getHeroId, setHeroId, heroId)
    ZARN_ACCESSORS(getSlots, setSlots, slots)

    bool Fits(int chapterNumber, int hero) const {
        return !isAbsent && (chapter == 0 || chapter == chapterNumber) && (heroId == 0 || heroId == hero);
    }
};

struct MerchantStructure : net::BasicStructure {
    ZARN_STRUCTURE(MerchantStructure, kStructures);
    ZARN_FIELD(type, MerchantType);
    /// The first group that fits is the one used.
    ZARN_FIELD(slotsByChapter, std::vector<MerchantChapterStructure>);
    ZARN_ACCESSORS(getType, setType, type)
    ZARN_ACCESSORS(getSlotsByChapter, setSlotsByChapter, slotsByChapter)
};

}  // namespace zarn::protocol
