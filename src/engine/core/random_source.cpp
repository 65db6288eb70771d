#include "engine/core/random_source.h"

#include <cmath>
#include <mutex>
#include <random>

namespace zarn::inline engine {
namespace {

/// Apart from the sequence of a generator seeded with the same fixed seed.
constexpr uint64_t kFreshStream = 0xF2E5;

std::mutex freshMutex;
std::optional<RandomSource> freshSeeds;  // Guarded by `freshMutex`; empty while they come from the system.

}  // namespace

RandomSource& RandomSource::Shared() {
    static RandomSource shared(FreshSeed());
    return shared;
}

uint64_t RandomSource::FreshSeed() {
    {
        const std::scoped_lock lock(freshMutex);
        if (freshSeeds) return freshSeeds->Next();
    }
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

void RandomSource::SetFreshSeeds(std::optional<uint64_t> seed) {
    const std::scoped_lock lock(freshMutex);
    freshSeeds.reset();
    if (seed) freshSeeds.emplace(*seed + kFreshStream);
}

// SplitMix64: every seed, small ones included, gives a well-mixed sequence.
uint64_t RandomSource::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomSource::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace zarn::inline engine
