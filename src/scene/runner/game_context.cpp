/*
 * Hands out the shared level context and the profile's run from the game register. The run is
 * refused while it stands at the main menu, and without a hero the standing is a default one.
 */
#include "scene/runner/game_context.h"

#include <stdexcept>

#include "foundation/game_register.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"

namespace zarn::battle {

GameContext& GameContext::Current() {
    return GameRegister::Get<GameContext>();
}

model::SceneData& GameContext::Run() {
    model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    if (run.AtMainMenu()) throw std::logic_error("There is no chapter run in progress");
    return run;
}

services::HeroStanding GameContext::GetHeroStanding() {
    if (!playerHero) return {};
    return {playerHero->hp.value, playerHero->stats};
}

}  // namespace zarn::battle
