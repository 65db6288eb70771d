#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace zarn::config {

/// One piece of scenery that a chapter's levels can place.
struct ChapterItemPrefabRecord {
    std::string id;
    std::string prefab;   ///< The template's name.
    Vector3 gridSize{0};  ///< The footprint in cells, along x and z.
};

/// A chapter's scenery.
struct ChapterPrefabsRegistry {
    std::string name;
    std::vector<int> fortuneWheelStages;  ///< The progress after which the wheel appears; empty for the usual rule.
    std::vector<ChapterItemPrefabRecord> obstacles;
    std::vector<ChapterItemPrefabRecord> water;
    std::vector<ChapterItemPrefabRecord> periodicFeatures;
    std::vector<ChapterItemPrefabRecord> permanentFeatures;
};

/// The registries under "Configs/Registries", one file a chapter.
class ChaptersConfig : public Object {
public:
    ChaptersConfig();
    static ChaptersConfig& Instance();

    /// Throws for an unknown chapter.
    const ChapterPrefabsRegistry& Get(std::string_view chapterName) const;

    std::vector<ChapterPrefabsRegistry> AllChapters;
};

}  // namespace zarn::config
