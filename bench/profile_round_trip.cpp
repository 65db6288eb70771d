/*
 * Measures how fast a filled profile is serialized into a fresh buffer and deserialized from it.
 * The profile and the serializer's registrations are made once, before the timed loop.
 */
#include "bench/profile_round_trip.h"

#include <benchmark/benchmark.h>

#include "net/codec/channel_buffer.h"
#include "protocol/command_table.h"
#include "protocol/records.h"

namespace zarn::bench {
namespace {

constexpr int kItems = 200;

protocol::UserProfileStructure ProfileWithItems() {
    protocol::UserProfileStructure profile{.id = 7, .level = 12, .coins = 4000, .credits = 150};
    for (int i = 0; i < kItems; ++i) {
        // The two ids come from separate ranges, 1 to 20 and 21 to 25, so they never coincide in
        // one item. Item 25 gets id 6 with value 35 and id 21 with value 25.
        const std::vector<protocol::ItemProperty> properties = {
            {.id = static_cast<int16_t>(1 + i % 20), .value = static_cast<int16_t>(10 + i)},
            {.id = static_cast<int16_t>(21 + i % 5), .value = static_cast<int16_t>(i % 90)}};
        profile.backpack.emplace_back(protocol::CurrencyType::RING_DRAGON_RARE, static_cast<int16_t>(1 + i % 60),
                                      properties);
    }
    return profile;
}

void ProfileRoundTrip(benchmark::State& state) {
    net::ApplicationContext context{nullptr};
    // Fills the context's serializer, which must happen before the first structure is written.
    protocol::DraskModuleContext::INSTANCE.init(context);
    const net::BinarySerializer& registry = context.serializer;
    const protocol::UserProfileStructure profile = ProfileWithItems();
    int64_t bytes = 0;
    for (auto _ : state) {
        net::ChannelBuffer buffer;
        registry.serializeStructure(typeid(protocol::UserProfileStructure), profile, buffer);
        // Taken before the read, while the whole written profile is still in the buffer. Each
        // round trip thus counts its bytes once, not twice.
        bytes += buffer.readableBytes();
        std::any read = registry.deserializeStructure(typeid(protocol::UserProfileStructure), buffer);
        // Keeps the compiler from dropping the read as unused.
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(bytes);
}

}  // namespace

void RegisterProfileRoundTrip() {
    benchmark::RegisterBenchmark("ProfileRoundTrip/200items", ProfileRoundTrip)->Unit(benchmark::kMicrosecond);
}

}  // namespace zarn::bench
