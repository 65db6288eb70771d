#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "model/battle/level_params.h"
#include "services/analytics/play_counters.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

class DraskelGame;
class GameMaster;
class GameObjectMaker;
class Hero;
class LocalLevelRunner;
class ObjectLocator;
class PickupResolver;
class WorldScene;

/// The running level. It is refilled for every level, so ask it each time instead of keeping what it holds.
class GameContext final : public Object, public services::IHeroStandingSource {
public:
    static GameContext& Current();
    /// The profile's run in progress. Throws when there is none.
    static model::SceneData& Run();

    services::HeroStanding GetHeroStanding() override;

    std::shared_ptr<DraskelGame> currentGame;
    std::shared_ptr<WorldScene> worldScene;
    std::shared_ptr<ObjectLocator> objectLocator;
    std::shared_ptr<GameMaster> gameMaster;
    std::shared_ptr<GameObjectMaker> maker;
    std::shared_ptr<PickupResolver> pickupResolver;
    Ref<LocalLevelRunner> levelRunner;  ///< Empty outside a chapter.
    std::shared_ptr<Hero> playerHero;   ///< The last level's until the new one has loaded.
    Ref<GameObject> playerObject;
    LevelParams levelParams;

    /// A new level has been set up. Its creatures come a frame later.
    Event<> OnReinitialized;
};

}  // namespace zarn::battle
