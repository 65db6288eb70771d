#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "engine/core/error.h"

// What the seeded generators have in common. Their sequences are part of the race courses and of stored keys, so even
// the odd-looking steps must stay as they are.

namespace zarn::inline foundation::seeded_draws {

inline void RequirePositive(int32_t n) {
    if (n <= 0) throw Error("n must be positive");
}

/// A remainder of `draw()`, drawn again while it falls in the last, incomplete block of `n` values.
int32_t Remainder(int32_t n, auto draw) {
    for (;;) {
        const int32_t raw = draw();
        const int32_t remainder = raw % n;
        if (static_cast<int32_t>(static_cast<uint32_t>(raw - remainder) + (n - 1u)) >= 0) return remainder;
    }
}

/// One draw serves four bytes, each shifted by a single bit from the one before.
void Fill(std::span<uint8_t> bytes, auto draw) {
    int32_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        bits = i % 4 == 0 ? draw() : bits >> 1;
        bytes[i] = static_cast<uint8_t>(bits);
    }
}

void Shuffle(auto& values, auto drawBelow) {
    for (auto count = static_cast<int32_t>(std::size(values)); count > 1; --count) {
        const int32_t chosen = drawBelow(count);
        if (chosen < 0) throw Error("A shuffle drew a negative index");
        std::iter_swap(std::begin(values) + chosen, std::begin(values) + (count - 1));
    }
}

}  // namespace zarn::inline foundation::seeded_draws
