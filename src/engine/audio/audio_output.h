#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/mixer.h"

namespace zarn::inline engine {

/// The sound device, the mixer that feeds it, and the clips rendered so far.
class AudioOutput {
public:
    /// Null, with a warning, when there is no device.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();

    Mixer& GetMixer() { return mixer_; }
    /// Rendered on a worker at first use, so neither start-up nor a frame waits. The recipe must outlive this object.
    AudioClip ClipOf(const SoundRecipe& recipe);

private:
    AudioOutput() = default;

    std::map<const SoundRecipe*, AudioClip> clips_;
    Mixer mixer_;
    uint32_t device_ = 0;
};

}  // namespace zarn::inline engine
