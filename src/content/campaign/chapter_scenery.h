#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"

// The looks of a chapter's levels: the floor, and the walls, water, saws and spikes that its levels place. Each piece
// stands on its own origin, centred on its footprint of grid cells.

namespace zarn::content {

struct ChapterLook {
    std::string name;  ///< As in the chapter's configuration.
    Color floor;
    Color floorAlternate;  ///< Every other tile.
    Color wall;
    Color wallTop;
    Color water;
    Color waterRim;
    Color metal;
    Color accent;
    Color zenith;
    Color horizon;
    Color sun;
};

/// Chapters 1 to 3; throws for another.
const ChapterLook& LookOfChapter(int chapter);

/// A cell of the level grid, in metres.
inline constexpr float kCellSize = 1.08f;
inline constexpr float kWallHeight = 1.3f;

/// A checkered floor, with a rim, whose far edge lies at z = 0 and whose middle lies at x = 0.
void BuildFloor(GameObject& parent, const ChapterLook& look, float width, float depth);
/// A solid block, `width` by `depth` cells.
void BuildWall(GameObject& parent, const ChapterLook& look, int width, int depth);
/// A sunken pool, `width` by `depth` cells, that walkers go round and shots fly over.
void BuildWater(GameObject& parent, const ChapterLook& look, int width, int depth);
/// A groove `length` cells long along x, with its blade, named "Blade", at the middle.
GameObject& BuildSawTrack(GameObject& parent, const ChapterLook& look, int length);
/// A plate of spikes on one cell. The spikes, named "Points", stand up.
void BuildSpikes(GameObject& parent, const ChapterLook& look);

}  // namespace zarn::content
