#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/callback.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::controllers {

/// The chapter being played, as the save point sees it.
class IRunningChapter {
public:
    virtual ~IRunningChapter() = default;

    /// Nothing while there is no hero.
    virtual std::optional<int> HeroHp() = 0;
    /// Nothing while there is no hero, or it has no active skill.
    virtual std::optional<int> HeroCharge() = 0;
    /// A won level's coins and loot that have not reached the hero yet, added to `run` as they will be when they do:
    /// a stage is saved together with what it brought.
    virtual void AddLootOnTheWay(model::SceneData& run) = 0;
    /// A saved chapter has loaded: the run's level-ups, then its abilities, pick up where they were.
    virtual void ResumeFromSavePoint() = 0;
};

class IChapterLauncher {
public:
    virtual ~IChapterLauncher() = default;

    /// Loads the chapter as a resumption of the run that is now in the profile.
    virtual void LoadSavedChapter(int16_t sceneId, Action onLoaded) = 0;
};

}  // namespace zarn::controllers
