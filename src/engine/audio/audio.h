#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zarn::inline engine {

class GameObject;

/// One playing of a sound. It may be dropped, and may outlive the sound.
class Voice {
public:
    Voice() = default;

    /// False when there is no such sound, or sounds are switched off.
    bool WasPlayed() const { return id_ != 0; }
    /// Goes by the unscaled clock, so `co_await Until(...)` on it takes as long with or without a device.
    bool IsPlaying() const;
    void Stop() const;

private:
    friend class AudioSystem;
    explicit Voice(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

/// Sounds and music by the names they have in "assets/sounds". An unknown name is a console error; an empty one plays
/// nothing.
class Audio {
public:
    /// Until this is called, or when it finds no device, everything works but silently.
    static void OpenDevice();

    /// Volumes above 1 count as 1.
    static Voice Play(std::string_view sound, float volume = 1);
    /// Placed sounds are heard from the main camera.
    static Voice PlayAt(std::string_view sound, Vector3 position, float volume = 1);
    /// Where the object is now. `StopAllOf` finds it.
    static Voice PlayAt(std::string_view sound, const GameObject& source, float volume = 1);
    /// Moves with the object. A looping sound ends when the object is deactivated or destroyed.
    static Voice PlayFollowing(std::string_view sound, const GameObject& source, float volume = 1);
    static void StopAllOf(const GameObject& source);
    static void StopAllOf(std::string_view sound);
    static void StopAllSounds();
    static bool HasSound(std::string_view sound);

    /// A controller is any name; it loops one playlist at a time. Starting the one it is playing changes nothing.
    static void StartPlaylist(std::string_view controller, std::string_view playlist);
    static void StopPlaylist(std::string_view controller);
    /// Empty when it is stopped.
    static std::string CurrentPlaylist(std::string_view controller);
    static bool HasPlaylist(std::string_view playlist);

    /// Switching sounds off stops those that are playing.
    static void SetSoundEnabled(bool enabled);
    static bool IsSoundEnabled();
    /// Playlists go on unheard while music is off.
    static void SetMusicEnabled(bool enabled);
    static bool IsMusicEnabled();
    /// Silences everything for a while and leaves both switches as they are.
    static void SetMuted(bool muted);
    static bool IsMuted();

    /// How often a sound has been started since the engine began.
    static int TimesPlayed(std::string_view sound);
};

}  // namespace zarn::inline engine
