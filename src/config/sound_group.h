#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/cfg.h"

namespace zarn::config {

ZARN_ENUM(SoundKey, Attack, AttackAlt, AttackStart, Launch, HitTarget, HitWall, Exploded, ZoneHit, JumpStart, JumpEnd,
          Hide, Appear, Idle, Damaged, Death);

/// Sound names by the occasion they are played on.
using SoundMap = std::map<SoundKey, std::string>;

/// Anything with sounds of its own: a hero, a monster, a skill.
struct SoundGroup {
    SoundMap sounds;

    /// Empty when there is none.
    std::string GetSound(SoundKey key) const;
    void MergeSounds(const SoundMap& input);
};

/// Keys match in any letter case; one that is no `SoundKey` is skipped with a warning.
SoundMap ParseSounds(const CfgRecord& names);
/// The same for the record under `key`, which may be absent.
SoundMap ParseSounds(const CfgRecord& rec, std::string_view key);

}  // namespace zarn::config
