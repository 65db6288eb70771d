#pragma once

#include <string_view>

#include "config/sound_group.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

using config::SoundGroup;
using config::SoundKey;
class Agent;

/// Plays the sound that a hero, monster or skill has for an occasion, else `fallback`, else nothing.
class SoundGroupEx {
public:
    // True when something was played. `group` may be null.
    static bool PlaySound(const SoundGroup* group, SoundKey key, const GameObject& at, std::string_view fallback = {});
    static bool PlaySound(const SoundGroup* group, SoundKey key, const Agent& at, std::string_view fallback = {});
    static bool PlaySound(const SoundGroup* group, SoundKey key, std::string_view fallback = {});

    static Voice PlaySoundFollowTransform(const SoundGroup* group, SoundKey key, const GameObject& source,
                                          std::string_view fallback = {});
    /// Without a place it is heard from everywhere.
    static Routine PlaySoundAndWait(const SoundGroup* group, SoundKey key, Ref<GameObject> at,
                                    std::string fallback = {});

    /// Nothing for an empty name.
    static void PlaySoundByName(const DVector3& position, std::string_view name);
    /// Nothing without an object or with an empty name.
    static void PlaySoundByName(const GameObject* at, std::string_view name);
    /// Every sound that is playing where the object is, or following it.
    static void StopAllSounds(const GameObject& at);
};

}  // namespace zarn::battle
