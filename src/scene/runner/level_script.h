#pragma once

#include "engine/core/component.h"

namespace zarn::battle {

class DraskelGame;
class GameObjectMaker;
class SceneObjects;

/// Put one on a level's object to give that level rules of its own.
class AbstractLevelScript : public Component {
public:
    virtual void Init(DraskelGame& game, SceneObjects& sceneObjects, GameObjectMaker& gameObjectMaker) {
        game_ = &game;
        sceneObjects_ = &sceneObjects;
        gameObjectMaker_ = &gameObjectMaker;
    }
    /// In every frame that is not paused.
    virtual void BeforeGameStep() = 0;

protected:
    DraskelGame* game_ = nullptr;
    SceneObjects* sceneObjects_ = nullptr;
    GameObjectMaker* gameObjectMaker_ = nullptr;
};

}  // namespace zarn::battle
