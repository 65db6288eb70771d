/*
 * Sets which physics layers collide, by first switching off every pair that involves a chapter
 * layer and then switching on the listed ones. The order matters, as clearing last would undo the
 * list.
 */
#include "scene/layers.h"

#include <utility>

#include "engine/physics/physics.h"

namespace zarn::battle {
namespace {

using L = Layers;

// The bounds must enclose every chapter layer, 8 to 23 now; one added outside them wouldn't be
// cleared.
constexpr int kFirstChapterLayer = L::kWall;
constexpr int kLastChapterLayer = L::kDriftingZone;
constexpr int kLayerCount = 32;

/// Everything else on the chapter's layers passes through everything.
constexpr std::pair<int, int> kMeeting[] = {
    {L::kWall, L::kHero},           {L::kWall, L::kHeroMissile},
    {L::kWall, L::kEnemyMissile},   {L::kWall, L::kPickup},
    {L::kWall, L::kZone},           {L::kBorder, L::kHero},
    {L::kBorder, L::kHeroMissile},  {L::kBorder, L::kEnemyMissile},
    {L::kBorder, L::kPickup},       {L::kBorder, L::kZone},
    {L::kCreature, L::kHero},       {L::kCreature, L::kHeroMissile},
    {L::kCreature, L::kWater},      {L::kCreature, L::kMonsterTrap},
    {L::kHero, L::kEnemyMissile},   {L::kHero, L::kZone},
    {L::kHero, L::kWater},          {L::kHero, L::kGround},
    {L::kHero, L::kInteraction},    {L::kPickup, L::kGround},
    {L::kShield, L::kEnemyMissile}, {L::kMonsterShield, L::kHeroMissile},
    {L::kDriftingZone, L::kWall},   {L::kDriftingZone, L::kBorder},
};

}  // namespace

void Layers::ApplyCollisionMatrix() {
    for (int layer = kFirstChapterLayer; layer <= kLastChapterLayer; ++layer) {
        // Runs over all 32 layers, so pairs with outside layers go too, such as kDefault with
        // kHero. Pairs with both layers outside the range keep their setting.
        for (int other = 0; other < kLayerCount; ++other) Physics::SetLayersCollide(layer, other, false);
    }
    for (const auto& [layer, other] : kMeeting) Physics::SetLayersCollide(layer, other, true);
}

}  // namespace zarn::battle
