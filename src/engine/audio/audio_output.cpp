/*
 * Opens the sound device through SDL, whose audio thread calls Feed to have the mixer fill each
 * buffer, and starts rendering each recipe once, on first request.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include "engine/core/console.h"

namespace zarn::inline engine {
namespace {

/// 16 ms: about a frame of delay.
constexpr int kBufferLength = 512;

void Feed(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

std::nullptr_t WarnOfSilence() {
    Console::LogWarning(std::string("There will be no sound: ") + SDL_GetError());
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return WarnOfSilence();

    std::unique_ptr<AudioOutput> output(new AudioOutput);
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferLength,
                               .callback = Feed,
                               .userdata = &output->mixer_};
    // With no changes allowed, SDL converts for the hardware itself, so Feed can count on stereo
    // floats.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (output->device_ == 0) return WarnOfSilence();
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::~AudioOutput() {
    // Closing comes first because it ends the callbacks, which use mixer_. The subsystem is
    // released even if no device opened, to match the initialisation in Open.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClip AudioOutput::ClipOf(const SoundRecipe& recipe) {
    AudioClip& clip = clips_[&recipe];
    if (!clip.valid()) clip = std::async(std::launch::async, Synthesize, std::cref(recipe));
    return clip;
}

}  // namespace zarn::inline engine
