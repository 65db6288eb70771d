/*
 * Plays the sound that a group holds for a key, at an object, at an agent's position or without a
 * place. The keyed calls all get their name from `SoundName`; when it is empty they play nothing,
 * which shows as false, a default voice or a routine that ends at once. The calls by name skip
 * that lookup.
 */
#include "model/battle/sound_group_ex.h"

#include "engine/core/routine.h"
#include "model/battle/agent.h"

namespace zarn::battle {

namespace {

std::string SoundName(const SoundGroup* group, SoundKey key, std::string_view fallback) {
    // A null group and an empty name from the group end alike, in the fallback.
    std::string name = group ? group->GetSound(key) : std::string();
    return name.empty() ? std::string(fallback) : name;
}

}  // namespace

bool SoundGroupEx::PlaySound(const SoundGroup* group, SoundKey key, const GameObject& at, std::string_view fallback) {
    const std::string name = SoundName(group, key, fallback);
    if (name.empty()) return false;
    Audio::PlayAt(name, at);
    return true;
}

bool SoundGroupEx::PlaySound(const SoundGroup* group, SoundKey key, const Agent& at, std::string_view fallback) {
    const std::string name = SoundName(group, key, fallback);
    if (name.empty()) return false;
    Audio::PlayAt(name, ToVector3(at.pos));
    return true;
}

bool SoundGroupEx::PlaySound(const SoundGroup* group, SoundKey key, std::string_view fallback) {
    const std::string name = SoundName(group, key, fallback);
    if (name.empty()) return false;
    Audio::Play(name);
    return true;
}

Voice SoundGroupEx::PlaySoundFollowTransform(const SoundGroup* group, SoundKey key, const GameObject& source,
                                             std::string_view fallback) {
    const std::string name = SoundName(group, key, fallback);
    return name.empty() ? Voice() : Audio::PlayFollowing(name, source);
}

// As a coroutine it takes `at` and `fallback` by value, so its frame keeps them even if the body
// runs after the caller's own have gone.
Routine SoundGroupEx::PlaySoundAndWait(const SoundGroup* group, SoundKey key, Ref<GameObject> at,
                                       std::string fallback) {
    const std::string name = SoundName(group, key, fallback);
    if (name.empty()) co_return;
    // Without an object to play at, the sound is still played, just unplaced.
    const Voice voice = at ? Audio::PlayAt(name, *at) : Audio::Play(name);
    co_await Until([voice] { return !voice.IsPlaying(); });
}

void SoundGroupEx::PlaySoundByName(const DVector3& position, std::string_view name) {
    if (!name.empty()) Audio::PlayAt(name, ToVector3(position));
}

void SoundGroupEx::PlaySoundByName(const GameObject* at, std::string_view name) {
    if (at && !name.empty()) Audio::PlayAt(name, *at);
}

void SoundGroupEx::StopAllSounds(const GameObject& at) {
    Audio::StopAllOf(at);
}

}  // namespace zarn::battle
