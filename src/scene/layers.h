#pragma once

#include "engine/core/game_object.h"

namespace zarn::battle {

/// A chapter's physics layers. Only the pairs named here meet.
struct Layers {
    static constexpr int kDefault = 0;        ///< Meets none of the layers below.
    static constexpr int kWall = 8;           ///< Hero, missiles, pickups, moving zones. Taller than 1, to stop shots.
    static constexpr int kCreature = 9;       ///< A monster: a trigger capsule with a kinematic body.
    static constexpr int kHero = 10;          ///< A solid capsule with a dynamic body.
    static constexpr int kHeroMissile = 11;   ///< Monsters, walls, borders, monsters' shields.
    static constexpr int kEnemyMissile = 12;  ///< Hero, walls, borders, the hero's shields.
    static constexpr int kPickup = 13;        ///< Ground, walls, borders.
    static constexpr int kGround = 14;
    static constexpr int kZone = 15;           ///< Hazards: hero, walls, borders.
    static constexpr int kWater = 16;          ///< Stops the hero and walking monsters; shots fly over.
    static constexpr int kMonsterTrap = 17;    ///< Monsters only: the hero's spheres, kill zones.
    static constexpr int kBorder = 18;         ///< Like a wall. Tagged `Tags::kBorder`.
    static constexpr int kShield = 19;         ///< The hero's shields: monsters' missiles only.
    static constexpr int kShadowCaster = 20;   ///< Scenery that only blocks the view.
    static constexpr int kInteraction = 21;    ///< The hero only: the gate, the characters.
    static constexpr int kMonsterShield = 22;  ///< A monster's shields: the hero's missiles only.
    static constexpr int kDriftingZone = 23;   ///< The body of a zone that wanders: walls and borders only.

    static constexpr LayerMask kObstacles = LayerBit(kWall) | LayerBit(kBorder);

    /// Sets the pairs up. A chapter's scene calls it when it is built.
    static void ApplyCollisionMatrix();
};

struct Tags {
    static constexpr const char* kEnemy = "Enemy";
    static constexpr const char* kBorder = "Border";
};

/// A chapter's scene has a pool for every template under these, by the last part of its name.
struct TemplateFolders {
    static constexpr const char* kVfx = "DraskelPrefabs/Vfx/";
    static constexpr const char* kMissiles = "DraskelPrefabs/Missiles/";  ///< Damage zones too.
    static constexpr const char* kPickups = "DraskelPrefabs/Pickups/";
    static constexpr const char* kNeutrals = "DraskelPrefabs/Neutrals/";
};

}  // namespace zarn::battle
