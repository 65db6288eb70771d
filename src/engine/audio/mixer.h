#pragma once

#include <cstdint>
#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/synthesizer.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// Samples that may still be in the making.
using AudioClip = std::shared_future<Samples>;

/// Adds up the clips that are playing. The game steers it from the main thread while the device's thread mixes.
class Mixer {
public:
    /// Gains are left and right. The clip starts as soon as it is ready.
    void Start(uint64_t id, AudioClip clip, Vector2 gains, float speed, bool loop);
    /// Glides there, since a jump would click.
    void SetGains(uint64_t id, Vector2 gains);
    void FadeOut(uint64_t id, float seconds);

    /// Fills left and right samples in turn, at `kSampleRate`. They never leave the range from -1 to 1.
    void Mix(std::span<float> output);

private:
    struct Channel {
        uint64_t id;
        AudioClip clip;
        Vector2 gains;
        Vector2 targetGains;
        float speed;
        bool loop;
        double position = 0;
        float fade = 1;
        float fadeStep = 0;
    };

    /// False when the channel has ended.
    static bool AddChannel(Channel& channel, std::span<float> output);

    std::mutex mutex_;
    std::vector<Channel> channels_;
};

}  // namespace zarn::inline engine
