/*
 * Finds a chapter scene's level objects, switches off those left active and logs the coins their
 * placed creatures are worth. CheckLevels gathers the list once and hands it to both steps, so the
 * coins are counted on levels that are already off.
 */
#include "scene/runner/chapter_preloader.h"

#include <algorithm>

#include "config/combat/config_repository.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "foundation/game_register.h"
#include "scene/agents/creature_behaviour.h"

namespace zarn::battle {

void ChapterPreloader::CheckLevels(GameObject& root) {
    const std::vector<GameObject*> levels = GetLevelTransforms(root);
    DisableLevelObjects(levels);
    PrintCoins(levels);
}

std::vector<GameObject*> ChapterPreloader::GetLevelTransforms(const GameObject& root) {
    std::vector<GameObject*> levels;
    for (GameObject* child : root.Children()) {
        // The prefix is case-sensitive and only direct children are looked at: "Level12" is taken,
        // "level12" or a "Level" object nested deeper is not.
        if (child->Name().starts_with("Level")) levels.push_back(child);
    }
    return levels;
}

void ChapterPreloader::DisableLevelObjects(const std::vector<GameObject*>& levels) {
    for (GameObject* level : levels) {
        if (!level->IsActive()) continue;
        Console::LogWarning(level->Name() + " object is active! Check the scene and disable it.");
        level->SetActive(false);
    }
}

ChapterPreloader::CoinsBreakdown ChapterPreloader::PrintCoins(const std::vector<GameObject*>& levels) {
    const auto& configs = GameRegister::Get<config::ConfigRepository>();
    Console::Log("Coins breakdown: ");
    CoinsBreakdown breakdown;
    int counted = 0;
    for (const GameObject* level : levels) {
        const GameObject* creatures = level->FindChild("Creatures");
        // A level without this child stays out of the average, while one whose child is empty
        // counts with a sum of 0.
        if (!creatures) continue;
        int sum = 0;
        for (const GameObject* creature : creatures->Children()) {
            const CreatureData* data = creature->Find<CreatureData>();
            if (!data) {
                Console::LogError("CreatureData component is missing on creature " + creature->Name());
                continue;
            }
            // An id without a definition adds nothing to the sum, and the level still counts.
            if (const config::CreatureDef* def = configs.GetCreatureDef(data->id)) sum += def->coins;
        }
        Console::Log(Format("{0}: {1}", level->Name(), sum));
        breakdown.total += sum;
        breakdown.max = std::max(breakdown.max, sum);
        // Three counted levels paying 10, 25 and 0 give a total of 35, a maximum of 25 and an
        // average of 35 / 3, rounded to 12.
        ++counted;
    }
    // A chapter built from its file has no placed monsters, and so no levels to divide by.
    breakdown.average = counted == 0 ? 0 : RoundToInt(static_cast<double>(breakdown.total) / counted);
    Console::Log(Format("Total: {0}, Avg: {1}, Max: {2}", breakdown.total, breakdown.average, breakdown.max));
    return breakdown;
}

}  // namespace zarn::battle
