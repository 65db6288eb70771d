#pragma once

namespace zarn::battle {

class GameMaster;
class GameRandomizer;
class SceneObjectContainer;

/// Fills a level that has been set up: places the hero, the monsters and the loot, and hands the wave spawner to the
/// game master. A resumed level gets no monsters. A service; the level loader is the game's.
class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;

    /// `randomizer` is null for a chapter without a file.
    virtual void LoadFromCurrentScene(SceneObjectContainer& container, GameMaster& gm, GameRandomizer* randomizer,
                                      bool resumeFromSavePoint) = 0;
};

}  // namespace zarn::battle
