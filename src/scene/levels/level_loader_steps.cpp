/*
 * Holds the loader's static steps, which work only on what they are given: placing the hero on the
 * walk area, quieting a level's character and template monsters, and handing the wave spawner to
 * the game master.
 */
#include "engine/core/console.h"
#include "engine/physics/collider.h"
#include "scene/levels/level_loader.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/game_master.h"

namespace zarn::battle {

Vector3 LevelLoader::GetPlayerPosition(PlayerAlignment alignment, const BoxCollider* walkArea, Vector3 current) {
    if (alignment == PlayerAlignment::None) return current;
    if (!walkArea) {
        Console::LogWarning("Couldn't align player: walkArea is missing!");
        return current;
    }
    const Vector3 at = walkArea->Node().Position();
    const float x = at.x + walkArea->Center().x;
    const float z0 = at.z + walkArea->Center().z;
    // Half the area's depth less the offset: a depth of 20 gives 10 - 0.8 = 9.2, so the hero
    // stands 9.2 before or behind the middle.
    const float h = walkArea->Size().z / 2 - HeroSpawnPointOffset;
    switch (alignment) {
        case PlayerAlignment::Top: return {x, 0, z0 + h};
        case PlayerAlignment::Bottom: return {x, 0, z0 - h};
        default: return {x, 0, z0};
    }
}

void LevelLoader::DeactivateMonsters(GameObject& levelRoot) {
    // A resumed level was already met, so its character has had its say.
    if (auto* character = levelRoot.FindInChildren<EventInteraction>()) character->Node().SetActive(false);
    GameObject* creatures = levelRoot.FindChild(CreaturesRootName);
    if (!creatures) return;
    for (GameObject* monster : creatures->Children()) {
        if (monster->IsActive()) monster->SetActive(false);
    }
}

void LevelLoader::SetWaveSpawner(GameMaster& gm, std::shared_ptr<WaveSpawner> spawner, LootItems& pendingLevelDrop) {
    // Must come before the move below, which gives the spawner away. Loot that the spawner refuses
    // stays in the caller's list.
    if (!pendingLevelDrop.empty() && spawner->DistributeDrop(pendingLevelDrop)) pendingLevelDrop.clear();
    gm.SetWaveSpawner(std::move(spawner));
}

}  // namespace zarn::battle
