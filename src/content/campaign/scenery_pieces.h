#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// The pieces of scenery that every chapter has, by footprint.

namespace zarn::content {

struct Piece {
    int width;
    int depth;
};

inline constexpr Piece kWalls[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {1, 3}};
inline constexpr Piece kPools[] = {{2, 1}, {2, 2}, {3, 2}, {2, 3}};
inline constexpr int kSawTracks[] = {3, 5};       ///< Across the room.
inline constexpr int kVerticalSawTracks[] = {3};  ///< Towards the gate.

inline std::string Id(std::string_view kind, Piece piece) {
    return fmt::format("{}{}x{}", kind, piece.width, piece.depth);
}

inline std::string TemplateName(int chapter, std::string_view folder, std::string_view id) {
    return fmt::format("Chapter{}/{}/{}", chapter, folder, id);
}

}  // namespace zarn::content
