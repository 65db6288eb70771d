/*
 * Builds the two arenas in which runners stay in one place: a round floor under a sweeping arm,
 * and a grid of picture tiles below a screen. Each builder places its floor and hazards around the
 * kit's cursor and ends with MarkArena, which records the radius and the spawn point. The picture
 * game's parts report to one SkinSwitcherManager, which holds the screens, tiles, sprites and
 * materials.
 */
#include "content/race/segments.h"
#include "runner/race/platform_helpers.h"
#include "runner/race/skin_switcher.h"

namespace zarn::content {
namespace {

using namespace runner;

struct Picture {
    const char* sprite;
    Color backing;
};

constexpr Picture kPictures[] = {{"PictureApple", Color::Hex(0xFFB3C0)},
                                 {"PictureBanana", Color::Hex(0x9ADCFF)},
                                 {"PictureGrapes", Color::Hex(0xFFF09A)}};

SkinSwitcher& AddPicturePanel(GameObject& object, const Shape& shape, Color plain, float pictureSize) {
    object.Add<MeshRenderer>(shape, MakeMaterial({.color = plain}));
    return object.Add<SkinSwitcher>(object.AddChild("Picture").Add<SpriteRenderer>("", Vector2(pictureSize)));
}

void AddScreen(CourseKit& kit, SkinSwitcherManager& game, Vector3 center) {
    constexpr Vector3 kSize{8, 4.4f, 0.4f};
    constexpr float kTilt = 25;
    GameObject& screen = kit.Loose("Screen", center);
    screen.SetLocalEulerAngles({kTilt, 0, 0});
    game.screens.emplace_back(AddPicturePanel(screen, Shape::Box(kSize).Glowing(), Color::Hex(0x2B2350), 3.8f));
    // The screen's face is at z = -0.2, half its depth. The picture floats 0.1 before it and the
    // caption another 0.05, so neither is hidden by what lies behind.
    screen.FindChild("Picture")->SetLocalPosition({0, 0, -0.3f});
    AddShape(screen, "Frame", Shape::Block(kSize + Vector3(0.8f, 0.8f, 0), 0.18f, kit.theme.hazard).At(0, 0, 0.1f));
    GameObject& caption = screen.AddChild("Caption");
    caption.SetLocalPosition({0, 0, -0.35f});
    game.screenTexts.emplace_back(caption.Add<TextRenderer>("", 1.5f));
    for (const float side : {-1.f, 1.f}) kit.Pillar(center + Vector3(side * 3, 0, 0.7f), 0.3f);
}

}  // namespace

void MarkArena(CourseKit& kit, float radius, Vector3 spawnPoint) {
    kit.route.arenaRadius = radius;
    kit.Guide({});
    kit.spawnPoint = kit.Cursor() + spawnPoint;
}

void BuildSweeperArena(CourseKit& kit, const Segment& segment) {
    constexpr float kRadius = 8.2f;
    kit.Plaza({}, kRadius);
    kit.Decorate({0, 0.07f, 0},
                 Shape::Ring(kRadius - 1.5f, kRadius - 1.1f, kit.theme.mover) + Shape::Ring(2.6f, 3, kit.theme.mover));
    auto& speedUp =
        AddSweeper(kit, {}, kRadius - 0.2f, segment.Number("speed", 40)).Node().Add<ActionBasedPlatformSpeedModifier>();
    speedUp.initialDelay = 3;
    speedUp.period = 0.5f;
    // The setting is a gain per second, while the modifier adds once per period. The default gives
    // 1.2 * 0.5 = 0.6 a step, and 200 steps over 100 seconds add 120 to the starting 40.
    speedUp.speedDelta = segment.Number("speedUp", 1.2f) * speedUp.period;
    speedUp.iterations = 200;
    MarkArena(kit, kRadius - 0.8f, {0, 0.04f, -4.4f});
}

void BuildPictureArena(CourseKit& kit, const Segment& segment) {
    constexpr int kSide = 4;
    constexpr float kTile = 3;
    auto& game = kit.Loose("PictureGame", {}).Add<SkinSwitcherManager>();
    game.tickInterval = segment.Number("tick", 2);
    game.volleyInterval = game.tickInterval * 3;
    game.seed = kit.NextSeed();
    for (const Picture& picture : kPictures) {
        // Sprites and materials are filled in the same loop so that one index means the same
        // picture in both.
        game.sprites.emplace_back(picture.sprite);
        game.materials.push_back(MakeMaterial({.color = picture.backing}));
    }

    const Vector3 size(kTile, CourseKit::kFloorThickness, kTile);
    // The visible block is 0.08 narrower than the tile, which draws a seam, but the collider below
    // keeps the full 3 metres so that runners cross no gap.
    const Shape shape = Shape::Block(size - Vector3(0.08f, 0, 0.08f), 0.14f).At(0, -size.y / 2, 0);
    for (int i = 0; i < kSide * kSide; ++i) {
        GameObject& tile = kit.Loose("Tile", {Centered(i % kSide, kSide, kTile), 0, Centered(i / kSide, kSide, kTile)});
        tile.Add<BoxCollider>(size, -kUp * size.y / 2.f);
        game.switchers.emplace_back(AddPicturePanel(tile, shape, kit.theme.floor, kTile * 0.72f));
        GameObject& picture = *tile.FindChild("Picture");
        picture.SetLocalPosition(kUp * 0.03f);
        picture.SetLocalEulerAngles({90, 0, 0});
    }
    AddScreen(kit, game, {0, 3.2f, kSide * kTile / 2 + 3});
    MarkArena(kit, kSide * kTile / 2 - 0.5f);
}

}  // namespace zarn::content
