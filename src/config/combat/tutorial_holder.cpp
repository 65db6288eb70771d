/*
 * Fills the holder from its JSON asset on construction and serves the instance kept by the game
 * register.
 */
#include "config/combat/tutorial_holder.h"

#include "config/json_config_loader.h"
#include "foundation/game_register.h"

namespace zarn::config {

TutorialHolder::TutorialHolder() {
    // Just the first record of the asset counts; without one, `at` throws.
    const CfgRecord rec = JsonConfigLoader::Load("Configs/TutorialHolder.json").at(0);
    levelStub = Cfg::GetStringOrThrow(rec, "levelStub");
    for (const CfgValue& value : Cfg::GetCollectionOrThrow(rec, "tutorialDefs")) {
        const auto& def = value.As<CfgRecord>();
        tutorialDefs.push_back({Cfg::GetIntOrThrow(def, "heroId"), Cfg::GetStringOrThrow(def, "prefab")});
    }
}

TutorialHolder& TutorialHolder::Instance() {
    return GameRegister::Get<TutorialHolder>();
}

}  // namespace zarn::config
