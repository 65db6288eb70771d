#pragma once

#include <string>

#include "config/combat/chapters_config.h"
#include "engine/core/game_object.h"

namespace zarn::content {

/// A level of every chapter starts as this: the walk area, and the places that its meshes and creatures go.
inline constexpr const char* kLevelStub = "Levels/LevelStub";
inline constexpr int kLevelWidth = 11;  ///< Cells; a zone wall needs at least 10.

/// Everything a chapter scene is built from: levels, monsters, markers and effects.
void RegisterCampaign();
/// The level stub, and every chapter's floor and scenery: "Chapter1/Floor", "Chapter1/Obstacles/Wall2x1" and so on.
void RegisterCampaignLevels();
/// The angel, trainer, merchant and fortune wheel, by the names of their events.
void RegisterEventCharacters();
/// The circle under the hero's target and the arrow over the target of its leap.
void RegisterCampaignMarkers();
/// The portal that monster waves come through, and the puff of a monster that has died.
void RegisterCampaignEffects();
/// Where a monster's template lies: this, "Chapter" and its definition's chapter, "/", and its prefab.
inline constexpr const char* kCreatureFolder = "DraskelPrefabs/Creatures/";

/// Every monster of the three chapters, tagged as an enemy, with its animation controller and agent off.
void RegisterCampaignCreatures();
/// The hero's body: solid, upright, and stopped quickly by its own drag.
void BuildHeroBody(GameObject& hero);

/// What the chapter's registry should hold: each piece of scenery by its id, with its template and footprint.
config::ChapterPrefabsRegistry CampaignRegistry(int chapter);

}  // namespace zarn::content
