/*
 * Mixes clips into interleaved stereo. Start, SetGains and FadeOut alter the channels under the
 * lock that Mix also takes, as Mix runs on the device's thread.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace zarn::inline engine {
namespace {

/// The share of the way to its target that a gain goes at each sample: about 15 ms in all.
constexpr float kGlide = 0.006f;
/// Levels up to here pass untouched; louder ones are bent so as never to reach 1.
constexpr float kKnee = 0.7f;

// Bends smoothly from the knee up: 0.7 stays as it is, while 1.0 becomes about 0.93.
float SoftLimit(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Start(uint64_t id, AudioClip clip, Vector2 gains, float speed, bool loop) {
    const std::scoped_lock lock(mutex_);
    channels_.push_back({id, std::move(clip), gains, gains, speed, loop});
}

void Mixer::SetGains(uint64_t id, Vector2 gains) {
    const std::scoped_lock lock(mutex_);
    // An unknown id is ignored, since a clip may play out before its owner stops updating it.
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end())
        channel->targetGains = gains;
}

void Mixer::FadeOut(uint64_t id, float seconds) {
    const std::scoped_lock lock(mutex_);
    if (const auto channel = std::ranges::find(channels_, id, &Channel::id); channel != channels_.end())
        channel->fadeStep = 1 / std::max(1.f, seconds * kSampleRate);
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::scoped_lock lock(mutex_);
    std::erase_if(channels_, [&](Channel& channel) { return !AddChannel(channel, output); });
    std::ranges::transform(output, output.begin(), SoftLimit);
}

bool Mixer::AddChannel(Channel& channel, std::span<float> output) {
    // Never waits for a clip that is still rendering, which would stall the device. The channel is
    // kept for later, unless it was told to fade out before it could begin.
    if (channel.clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return channel.fadeStep == 0;

    const Samples& samples = channel.clip.get();
    for (size_t i = 0; i + 1 < output.size(); i += 2) {
        if (channel.position >= samples.size()) {
            if (!channel.loop) return false;
            // Keeps the fraction past the end, so a loop played at an uneven speed does not drift.
            channel.position = std::fmod(channel.position, samples.size());
        }
        channel.fade -= channel.fadeStep;
        if (channel.fade <= 0) return false;

        const auto index = static_cast<size_t>(channel.position);
        const float between = static_cast<float>(channel.position - index);
        // The position falls between samples when the speed is not 1. The remainder lets the last
        // sample blend into the first instead of reading past the end.
        const float sample = std::lerp(samples[index], samples[(index + 1) % samples.size()], between) * channel.fade;
        // Gliding at each sample avoids the clicks that a sudden jump in gain would make.
        channel.gains += (channel.targetGains - channel.gains) * kGlide;
        output[i] += sample * channel.gains.x;
        output[i + 1] += sample * channel.gains.y;
        channel.position += channel.speed;
    }
    return true;
}

}  // namespace zarn::inline engine
