#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace zarn::config {

/// The templates that levels start from, by name: the asset "Configs/TutorialHolder.json".
class TutorialHolder : public Object {
public:
    struct TutorialDef {
        int heroId = 0;
        std::string prefab;
    };

    TutorialHolder();
    static TutorialHolder& Instance();

    std::vector<TutorialDef> tutorialDefs;
    std::string levelStub;  ///< An empty arena.
};

}  // namespace zarn::config
