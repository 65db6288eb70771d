/*
 * Plays named sounds and playlists by keeping a record of each and mirroring it on the output
 * device when there is one. The calls of Audio and Voice reach one shared AudioSystem: Play adds a
 * record, and Animate drops those whose time is up, then passes fresh gains to the mixer. A record
 * and its mixer channel share an id, drawn from one counter for sounds and music alike. What
 * callers can ask about playback is answered from the records, so it does not depend on having a
 * device.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace zarn::inline engine {
namespace {

/// Twenty arrows landing together should sound like a volley, not twenty times as loud.
constexpr int kMostVoicesOfASound = 4;
constexpr double kShortestRepeat = 0.05;  // Seconds.
constexpr float kSoundFade = 0.03f;
constexpr float kMusicFade = 0.6f;
/// Metres. It takes in all that a camera looking down on the action sees.
constexpr float kFullVolumeRange = 24;
constexpr float kWidestPan = 0.7f;

// Without a position a sound keeps its own volume, equal in both ears. A source that is not
// followed only lets StopAllOf find the sound; the position stays where it was at the start.
struct Placement {
    std::optional<Vector3> position;
    Ref<const GameObject> source;
    bool follows = false;
};

struct Playing {
    uint64_t id;
    const SoundRecipe* recipe;
    float volume;
    Placement placement;
    double startedAt;
    double endsAt;
    // Settled once, at the start. An unheard voice gets no mixer channel and stays silent to its
    // end, even if louder copies finish before it.
    bool heard;
};

struct Music {
    std::string playlist;
    uint64_t id;
};

}  // namespace

/// Keeps track of what is playing by the game's own clock, and mirrors it on the device if there is one.
class AudioSystem final : public System {
public:
    // A voice refused for lack of room still gets an id, a record and a place in timesPlayed, so
    // callers that wait on it see the usual length.
    Voice Play(std::string_view name, float volume, const Placement& placement) {
        const SoundRecipe* recipe = name.empty() ? nullptr : Find(library.sounds, name, "sound");
        if (!recipe || !soundEnabled) return {};
        ++timesPlayed[std::string(name)];

        const double now = Time::UnscaledTime();
        const double endsAt = recipe->loop ? std::numeric_limits<double>::infinity() : now + recipe->length;
        // HasRoomFor runs before the new record is in the list, so a voice never counts itself.
        const Playing& voice =
            voices.emplace_back(++lastId_, recipe, Clamp01(volume), placement, now, endsAt, HasRoomFor(*recipe));
        if (output && voice.heard) {
            // Jitter is in semitones, and twelve of them double the speed: a jitter of 1 gives a
            // speed between about 0.94 and 1.06.
            const float speed = std::exp2(jitter_.Range(-recipe->jitter, recipe->jitter) / 12);
            output->GetMixer().Start(voice.id, output->ClipOf(*recipe), GainsOf(voice), speed, recipe->loop);
        }
        return Voice(voice.id);
    }

    // The record goes at once while the mixer fades the channel, so IsPlaying turns false slightly
    // before the sound has died away.
    template <class Predicate>
    void StopSounds(Predicate shouldStop) {
        std::erase_if(voices, [&](const Playing& voice) {
            if (!shouldStop(voice)) return false;
            if (output) output->GetMixer().FadeOut(voice.id, kSoundFade);
            return true;
        });
    }

    // An unknown playlist leaves the current one playing.
    void StartPlaylist(std::string_view controller, std::string_view playlist) {
        const SoundRecipe* recipe = Find(library.playlists, playlist, "playlist");
        if (!recipe || Audio::CurrentPlaylist(controller) == playlist) return;
        // Must come before emplace, which leaves an existing entry alone: the controller would
        // otherwise keep its old playlist and the new one's id would be lost.
        StopPlaylist(controller);
        music.emplace(controller, Music{std::string(playlist), ++lastId_});
        if (output) output->GetMixer().Start(lastId_, output->ClipOf(*recipe), MusicGains(), 1, recipe->loop);
    }

    void StopPlaylist(std::string_view controller) {
        const auto playing = music.find(controller);
        if (playing == music.end()) return;
        if (output) output->GetMixer().FadeOut(playing->second.id, kMusicFade);
        music.erase(playing);
    }

    void Animate() override {
        // The device lets a finished sound ring out by itself.
        std::erase_if(voices, [](const Playing& voice) { return Time::UnscaledTime() >= voice.endsAt; });
        // A loop never reaches an end time, so one that follows an object has to end with it.
        // One-shots play on to their end.
        StopSounds([](const Playing& voice) {
            return voice.recipe->loop && voice.placement.follows && !IsPresent(voice.placement.source);
        });
        if (output) UpdateGains();
    }

    // Voices and the output's clips refer to recipes by address, so this must not change. It is
    // declared before output so that it is destroyed after it, as a worker may still be rendering
    // from a recipe.
    const SoundLibrary library = SoundLibrary::Load();
    std::unique_ptr<AudioOutput> output;
    std::vector<Playing> voices;
    std::map<std::string, Music, std::less<>> music;
    std::map<std::string, int, std::less<>> timesPlayed;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool muted = false;

private:
    static const SoundRecipe* Find(const SoundLibrary::Recipes& recipes, std::string_view name, std::string_view kind) {
        if (const auto found = recipes.find(name); found != recipes.end()) return &found->second;
        Console::LogError(Format("Missing {0} \"{1}\"", kind, name));
        return nullptr;
    }

    static bool IsPresent(const Ref<const GameObject>& object) { return object && object->IsActiveInHierarchy(); }

    // Refuses a copy when four are already heard, or when a heard one began less than 0.05 seconds
    // ago. Unheard copies are skipped: with one started every 0.04 seconds, the second is refused
    // but the third, 0.08 after the first, is heard. If the second counted, the third would be
    // refused too.
    bool HasRoomFor(const SoundRecipe& recipe) const {
        int count = 0;
        for (const Playing& voice : voices) {
            if (voice.recipe != &recipe || !voice.heard) continue;
            if (++count >= kMostVoicesOfASound || Time::UnscaledTime() - voice.startedAt < kShortestRepeat)
                return false;
        }
        return true;
    }

    void UpdateGains() {
        for (Playing& voice : voices) {
            Placement& placement = voice.placement;
            if (placement.follows && placement.source) placement.position = placement.source->Position();
            if (voice.heard) output->GetMixer().SetGains(voice.id, GainsOf(voice));
        }
        // The music and mute switches only set flags; this carries them to channels that are
        // already playing.
        for (const auto& [controller, playing] : music) output->GetMixer().SetGains(playing.id, MusicGains());
    }

    // Gives the left gain in x and the right one in y. Unplaced sounds, and placed ones without a
    // camera or listener, get the plain volume.
    Vector2 GainsOf(const Playing& voice) const {
        const Vector2 gains(muted ? 0 : voice.volume);
        const Camera* camera = voice.placement.position ? Camera::Main() : nullptr;
        const std::optional<Vector3> listener = AudioListener::Position();
        if (!camera || !listener) return gains;

        const Vector3 offset = *voice.placement.position - *listener;
        // A gain that is not a number would stay in the mixer's channel for good, since each new
        // gain there is computed from the last.
        if (!IsFinite(offset)) return {0, 0};
        // Stays 1 up to 24 metres and is squared below: at 48 metres it is 0.5, which leaves a
        // quarter of the gain.
        const float nearness = kFullVolumeRange / std::max(kFullVolumeRange, Length(offset));
        const float pan = kWidestPan * glm::dot(Normalized(offset), camera->Node().Right());
        // Panning only lowers the far ear. A sound directly to the right has a pan of 0.7, so the
        // left gets 0.3 and the right is held at 1.
        return gains * nearness * nearness * Vector2(Clamp01(1 - pan), Clamp01(1 + pan));
    }

    Vector2 MusicGains() const { return Vector2(musicEnabled && !muted ? 1 : 0); }

    // Raised before use, so the first id is 1 and 0 remains the mark of a Voice that was not
    // played.
    uint64_t lastId_ = 0;
    RandomSource jitter_{1};  // Not the shared source: having a device must not change the game.
};

namespace {

AudioSystem& State() {
    return Engine::Get<AudioSystem>();
}

}  // namespace

bool Voice::IsPlaying() const {
    return WasPlayed() && std::ranges::count(State().voices, id_, &Playing::id) > 0;
}

void Voice::Stop() const {
    if (WasPlayed()) State().StopSounds([this](const Playing& voice) { return voice.id == id_; });
}

// Does nothing once a device is open. After a failure output is still null, so another call tries
// again.
void Audio::OpenDevice() {
    if (!State().output) State().output = AudioOutput::Open();
}

Voice Audio::Play(std::string_view sound, float volume) {
    return State().Play(sound, volume, {});
}

Voice Audio::PlayAt(std::string_view sound, Vector3 position, float volume) {
    return State().Play(sound, volume, {position});
}

Voice Audio::PlayAt(std::string_view sound, const GameObject& source, float volume) {
    return State().Play(sound, volume, {source.Position(), source});
}

Voice Audio::PlayFollowing(std::string_view sound, const GameObject& source, float volume) {
    return State().Play(sound, volume, {source.Position(), source, true});
}

void Audio::StopAllOf(const GameObject& source) {
    State().StopSounds([&](const Playing& voice) { return voice.placement.source.Get() == &source; });
}

void Audio::StopAllOf(std::string_view sound) {
    // Looks in the library directly, so an unknown name is ignored here without a console error.
    const auto found = State().library.sounds.find(sound);
    if (found == State().library.sounds.end()) return;
    State().StopSounds([&](const Playing& voice) { return voice.recipe == &found->second; });
}

void Audio::StopAllSounds() {
    State().StopSounds([](const Playing&) { return true; });
}

bool Audio::HasSound(std::string_view sound) {
    return State().library.sounds.contains(sound);
}

void Audio::StartPlaylist(std::string_view controller, std::string_view playlist) {
    State().StartPlaylist(controller, playlist);
}

void Audio::StopPlaylist(std::string_view controller) {
    State().StopPlaylist(controller);
}

std::string Audio::CurrentPlaylist(std::string_view controller) {
    const auto playing = State().music.find(controller);
    return playing == State().music.end() ? "" : playing->second.playlist;
}

bool Audio::HasPlaylist(std::string_view playlist) {
    return State().library.playlists.contains(playlist);
}

// Loops that are stopped here do not come back when sounds are switched on again; they have to be
// played anew.
void Audio::SetSoundEnabled(bool enabled) {
    State().soundEnabled = enabled;
    if (!enabled) StopAllSounds();
}

bool Audio::IsSoundEnabled() {
    return State().soundEnabled;
}

void Audio::SetMusicEnabled(bool enabled) {
    State().musicEnabled = enabled;
}

bool Audio::IsMusicEnabled() {
    return State().musicEnabled;
}

// Unlike switching sounds off, this keeps the records: voices still start, count and expire on
// time, and those that last are heard again afterwards.
void Audio::SetMuted(bool muted) {
    State().muted = muted;
}

bool Audio::IsMuted() {
    return State().muted;
}

// Includes copies that were too many to be heard, but not calls made while sounds were off.
int Audio::TimesPlayed(std::string_view sound) {
    const auto found = State().timesPlayed.find(sound);
    return found == State().timesPlayed.end() ? 0 : found->second;
}

}  // namespace zarn::inline engine
