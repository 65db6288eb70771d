/*
 * Turns a chapter's colour table into the pieces of its levels. A caller fetches a look by chapter
 * number and hands it to the builders, which assemble primitive shapes, hang them on the given
 * parent as named children and keep no state between calls. Sizes come in as grid cells, except
 * the floor's, which are metres that get rounded up to cells. Walls and water also put a solid box
 * on the parent, while saws and spikes use triggers; the floor gets no collider here.
 */
#include "content/campaign/chapter_scenery.h"

#include <array>

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/layers.h"
#include "scene/visuals/move_uvs.h"

namespace zarn::content {
namespace {

using battle::Layers;

constexpr float kBevel = 0.12f;
constexpr float kRimWidth = 0.5f;
constexpr float kUndersideFlank = 3;  // Metres beyond the rim at the sides.
constexpr float kUndersideEnd = 4;    // And at either end.
constexpr float kWaterDepth = 0.35f;
constexpr float kWaveShade = 0.8f;
constexpr float kWaveTiling = 1.2f;          ///< Waves a metre.
constexpr Vector2 kWaterFlow{0.05f, 0.12f};  ///< Texture widths a second.
constexpr float kBladeRadius = 0.42f;
constexpr float kBladeHeight = 0.25f;
constexpr float kHazardHeight = 0.6f;  ///< Of the trigger volumes: enough to catch a foot.

// The order is the chapter number, since LookOfChapter reads entry chapter - 1. A new chapter goes
// at the end, and the array's size must grow with it.
const std::array<ChapterLook, 3> kLooks = {{
    {.name = "Chapter1",
     .floor = Color::Hex(0x8FD15A),
     .floorAlternate = Color::Hex(0x7BC24E),
     .wall = Color::Hex(0x9B6B43),
     .wallTop = Color::Hex(0x5FB84A),
     .water = Color::Hex(0x3FB8F0),
     .waterRim = Color::Hex(0xD8C08A),
     .metal = Color::Hex(0xC9D2DC),
     .accent = Color::Hex(0xFF7A45),
     .zenith = Color::Hex(0x4FB4FF),
     .horizon = Color::Hex(0xD8F4FF),
     .sun = Color::Hex(0xFFE9BF)},
    {.name = "Chapter2",
     .floor = Color::Hex(0x6B5560),
     .floorAlternate = Color::Hex(0x5B4651),
     .wall = Color::Hex(0x352830),
     .wallTop = Color::Hex(0xB8503A),
     .water = Color::Hex(0xFF8A1F),
     .waterRim = Color::Hex(0x3A2E36),
     .metal = Color::Hex(0xB8B0B8),
     .accent = Color::Hex(0xFFD23F),
     .zenith = Color::Hex(0x6A3A5A),
     .horizon = Color::Hex(0xFFB38A),
     .sun = Color::Hex(0xFFC89A)},
    {.name = "Chapter3",
     .floor = Color::Hex(0xD9EEFC),
     .floorAlternate = Color::Hex(0xBCDDF4),
     .wall = Color::Hex(0x7FA8D6),
     .wallTop = Color::Hex(0xF7FCFF),
     .water = Color::Hex(0x2F6FD0),
     .waterRim = Color::Hex(0xA9D8F5),
     .metal = Color::Hex(0x5C6B80),
     .accent = Color::Hex(0xB07BFF),
     .zenith = Color::Hex(0x5E8FE0),
     .horizon = Color::Hex(0xE8F6FF),
     .sun = Color::Hex(0xEAF4FF)},
}};

// Width and depth are in cells but height is already in metres: 2 by 3 cells come out as 2.16 by
// 3.24 m.
Vector3 Footprint(int width, int depth, float height) {
    return {width * kCellSize, height, depth * kCellSize};
}

// The layer belongs to the whole object, not to this box, so a second call with another layer
// would move the first box as well.
void AddBox(GameObject& object, Vector3 size, Vector3 center, int layer, bool trigger = false) {
    object.SetLayer(layer);
    object.Add<BoxCollider>(size, center).SetTrigger(trigger);
}

}  // namespace

const ChapterLook& LookOfChapter(int chapter) {
    // The array's index operator does no checking of its own, so 0 and 4 must be stopped here.
    if (chapter < 1 || chapter > static_cast<int>(kLooks.size()))
        throw Error("There is no look for chapter " + std::to_string(chapter));
    return kLooks[chapter - 1];
}

void BuildFloor(GameObject& parent, const ChapterLook& look, float width, float depth) {
    GameObject& floor = parent.AddChild("Floor");
    floor.SetLayer(battle::Layers::kGround);  // takes shadows but casts none
    // Part cells are rounded up, so the floor may be larger than asked: 10 m needs 9.26 cells and
    // becomes 10 columns, 10.8 m wide.
    const int columns = static_cast<int>(std::ceil(width / kCellSize));
    const int rows = static_cast<int>(std::ceil(depth / kCellSize));
    Shape tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Color color = (row + column) % 2 == 0 ? look.floor : look.floorAlternate;
            // Tile centres lie evenly about x = 0: with 10 columns the first is at 0.54 - 5.4 =
            // -4.86 and the last at 4.86. Rows start at z = 0 and run towards negative z.
            const float x = (column + 0.5f) * kCellSize - columns * kCellSize / 2;
            const float z = -(row + 0.5f) * kCellSize;
            tiles += Shape::Plane(Vector2(kCellSize), color).At(x, 0, z);
        }
    }
    AddShape(floor, "Tiles", tiles);
    const float rimDepth = rows * kCellSize + 2 * kRimWidth;
    const float rimWidth = columns * kCellSize + 2 * kRimWidth;
    const Shape side = Shape::Block({kRimWidth, 0.5f, rimDepth}, kBevel, look.wall).Topped(look.wallTop);
    const Shape end = Shape::Block({rimWidth, 0.5f, kRimWidth}, kBevel, look.wall).Topped(look.wallTop);
    // Half a rim beyond the tiles, so that the strip's inner face meets their edge: for 10
    // columns, 5.4 + 0.25 = 5.65.
    const float halfWidth = columns * kCellSize / 2 + kRimWidth / 2;
    AddShape(floor, "Rim",
             side.At(-halfWidth, 0.1f, -rows * kCellSize / 2) + side.At(halfWidth, 0.1f, -rows * kCellSize / 2) +
                 end.At(0, 0.1f, -rows * kCellSize - kRimWidth / 2) + end.At(0, 0.1f, kRimWidth / 2));
    // Only a frame round the rim: the floor hides the rest, and software GL would pay for it all the same.
    const Color underside = look.floorAlternate.Darker(0.35f);
    const float middle = -rows * kCellSize / 2;
    // The flanks run the full depth, corners included, and the ledges are only as wide as the rim,
    // so the four pieces meet without overlapping.
    const Shape flank = Shape::Box({kUndersideFlank, 0.2f, rimDepth + 2 * kUndersideEnd}, underside);
    const Shape ledge = Shape::Box({rimWidth, 0.2f, kUndersideEnd}, underside);
    // For a 10 by 10 floor the rim's outer edge is at 5.9. A flank centred at 7.4 covers 5.9 to
    // 8.9, and a ledge 7.9 from the middle covers 5.9 to 9.9.
    const float flankX = (rimWidth + kUndersideFlank) / 2, endZ = (rimDepth + kUndersideEnd) / 2;
    AddShape(floor, "Underside",
             flank.At(-flankX, -0.15f, middle) + flank.At(flankX, -0.15f, middle) + ledge.At(0, -0.15f, middle - endZ) +
                 ledge.At(0, -0.15f, middle + endZ));
}

void BuildWall(GameObject& parent, const ChapterLook& look, int width, int depth) {
    const Vector3 size = Footprint(width, depth, kWallHeight);
    // The drawn block is 2 cm short on each side, which keeps the faces of neighbouring walls
    // apart. The collider keeps the full footprint, so no gap opens between them.
    const Shape block = Shape::Block(size - Vector3(0.04f, 0, 0.04f), kBevel, look.wall).Topped(look.wallTop);
    const Shape studs = Shape::Ball(0.12f, look.accent, 4).At(size.x / 2 - 0.2f, kWallHeight, size.z / 2 - 0.2f);
    AddShape(parent, "Block", block.At(0, kWallHeight / 2, 0) + studs);
    parent.Add<BlobShadow>(ShadowShape{.size = {size.x, size.z}, .height = kWallHeight, .roundness = 0, .prop = true});
    AddBox(parent, size, {0, kWallHeight / 2, 0}, Layers::kWall);
}

void BuildWater(GameObject& parent, const ChapterLook& look, int width, int depth) {
    const Vector3 size = Footprint(width, depth, kWaterDepth);
    const Shape rim = Shape::Block({size.x, 0.14f, size.z}, 0.05f, look.waterRim);
    const Shape pool = Shape::Plane({size.x - 0.24f, size.z - 0.24f}, look.water).Glowing(0.35f);
    const Shape ripples =
        Shape::Ring(0.12f, 0.18f, look.water.Lighter(0.5f), 10).Glowing(0.6f).At(-size.x / 4, 0.06f, size.z / 5) +
        Shape::Ring(0.2f, 0.26f, look.water.Lighter(0.5f), 12).Glowing(0.6f).At(size.x / 5, 0.06f, -size.z / 6);
    // Heights are stacked 5 mm apart: the rim's top is at 0.05, the surface at 0.055 and the
    // ripples at 0.06. Lowering the surface below 0.05 would bury it in the rim's block.
    AddShape(parent, "Pool", rim.At(0, -0.02f, 0) + ripples);
    // The surface drifts, so that water flows and lava creeps.
    AddShape(
        parent, "Surface", pool.At(0, 0.055f, 0),
        MakeMaterial({.texture = PatternTexture(Pattern::Waves, kWaveShade), .textureScale = Vector2(kWaveTiling)}))
        .Add<battle::MoveUVS>(kWaterFlow);
    // The box is far taller than the flat pool, so that it blocks walkers. It also reaches above
    // the 0.8 m at which monster shots fly, so the layer, not the height, has to tell the two
    // apart.
    AddBox(parent, {size.x, 1, size.z}, {0, 0.5f, 0}, Layers::kWater);
}

GameObject& BuildSawTrack(GameObject& parent, const ChapterLook& look, int length) {
    const float span = length * kCellSize;
    AddShape(parent, "Groove",
             Shape::Block({span, 0.06f, 0.22f}, 0.02f, look.floorAlternate.Darker(0.45f)).At(0, 0.03f, 0) +
                 Shape::Cylinder(0.12f, 0.1f, look.accent, 6).At(-span / 2, 0.05f, 0) +
                 Shape::Cylinder(0.12f, 0.1f, look.accent, 6).At(span / 2, 0.05f, 0));
    // The blade is a child of its own, so it can travel while the groove stays put. Nothing here
    // moves it; the caller gets it back at the middle, with half the span free on either side.
    GameObject& blade = parent.AddChild("Blade");
    blade.SetLocalPosition({0, kBladeHeight, 0});
    // Flat, like a table saw's, so that it reads from above.
    const Shape teeth = Shape::Star(kBladeRadius, 0.08f, look.metal, 10).Turned(90, 0, 0);
    const Shape hub = Shape::Cylinder(0.13f, 0.12f, look.accent, 8) +
                      Shape::Ring(0.2f, 0.26f, look.metal.Darker(0.3f), 12).At(0, 0.045f, 0);
    AddShape(blade, "Disc", (teeth + hub).Glowing(0.15f));
    // The shadow is lowered by the blade's own height, which puts it on the floor.
    blade.Add<BlobShadow>(
        ShadowShape{.size = Vector2(kBladeRadius * 2), .height = 0.2f, .offset = {0, -kBladeHeight, 0}});
    // Sits on the blade and so travels with it. Measured from the track, it reaches from -0.05 to
    // 0.35 m.
    AddBox(blade, {kBladeRadius * 2, 0.4f, kBladeRadius * 2}, {0, -0.1f, 0}, Layers::kZone, true);
    return blade;
}

void BuildSpikes(GameObject& parent, const ChapterLook& look) {
    const float plate = kCellSize - 0.12f;
    // The inner block is 0.82 m wide on a 0.96 m plate and its top is 2 cm higher, which leaves a
    // 7 cm frame showing all round.
    constexpr float kBorder = 0.07f;
    // A frame in the chapter's warning colour, so that the plate stands out on a dark floor as well as on a pale one.
    AddShape(parent, "Plate",
             Shape::Block({plate, 0.06f, plate}, 0.02f, look.accent).At(0, 0.03f, 0) +
                 Shape::Block({plate - 2 * kBorder, 0.08f, plate - 2 * kBorder}, 0.03f, look.metal.Darker(0.4f))
                     .At(0, 0.04f, 0));
    // Kept apart from the plate so that the spikes can be moved alone. The trigger is on the
    // parent and stays where it is when they move.
    GameObject& points = parent.AddChild("Points");
    Shape cones;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            cones += Shape::Cone(0.1f, 0.36f, look.metal, 4).At((column - 1) * 0.3f, 0.08f, (row - 1) * 0.3f);
    }
    AddShape(points, "Cones", cones.Faded(look.accent));
    AddBox(parent, {plate, kHazardHeight, plate}, {0, kHazardHeight / 2, 0}, Layers::kZone, true);
}

}  // namespace zarn::content
