#pragma once

#include <vector>

namespace zarn::inline engine {
class GameObject;
}

namespace zarn::battle {

/// Checks a chapter scene's level objects when the chapter starts.
class ChapterPreloader {
public:
    /// What the placed monsters of the levels would pay.
    struct CoinsBreakdown {
        int total = 0;
        int average = 0;  ///< 0 when no level has monsters placed.
        int max = 0;
    };

    /// Switches every level object off and logs what its monsters pay.
    static void CheckLevels(GameObject& root);
    /// The root's direct children whose names start with "Level", in order.
    static std::vector<GameObject*> GetLevelTransforms(const GameObject& root);
    /// A level object left on in the scene is a mistake of the scene's, and is switched off with a warning.
    static void DisableLevelObjects(const std::vector<GameObject*>& levels);
    static CoinsBreakdown PrintCoins(const std::vector<GameObject*>& levels);
};

}  // namespace zarn::battle
