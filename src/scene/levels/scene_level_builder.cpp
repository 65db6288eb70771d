/*
 * Runs a LevelLoader over the current level and then serves as the host that the level's waves
 * call back. A configured monster is created from its slot and later shown by Reveal, while one
 * placed in the template goes through BringToLife. Both ways end in Wake, which makes the monster
 * a target and holds it back for a moment. The container noted at loading is what places
 * configured monsters in the world.
 */
#include "scene/levels/scene_level_builder.h"

#include "config/combat/config_repository.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/vfx.h"
#include "scene/ai/bot_fsm.h"
#include "scene/controls/scanner.h"
#include "scene/levels/level_loader.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

void SceneLevelBuilder::LoadFromCurrentScene(SceneObjectContainer& container, GameMaster& gm,
                                             GameRandomizer* randomizer, bool resumeFromSavePoint) {
    // Noted before the loader runs, because the loader is handed this object as its wave host and
    // CreateWaveMonster gives null without a container.
    container_ = Leased(container);
    LevelLoader(container, gm, randomizer, *this).LoadFromCurrentScene(resumeFromSavePoint);
}

float SceneLevelBuilder::GameTime() const {
    return Time::GameTime();
}

AiCreature* SceneLevelBuilder::CreateWaveMonster(const config::CreatureInfo& slot) {
    const config::CreatureDef* def = GameRegister::Get<config::ConfigRepository>().GetCreatureDef(slot.monsterId);
    GameObjectMaker* maker = GameContext::Current().maker.get();
    if (def == nullptr || maker == nullptr || !container_) {
        Console::LogError(Format("A wave names no monster that there is: {0}", slot.monsterId));
        return nullptr;
    }
    const Vector3 at = container_->ToWorld(slot.position);
    GameObject& object = maker->CreateMonsterAndAddToCreatures(*def, at.x, at.z, false);
    return object.Get<AiCreatureBehaviour>().aiCreature;
}

void SceneLevelBuilder::OpenPortal(const DVector3& at, Callback<void()> done) {
    GameObject& portal =
        Vfx::GetFromPool(PortalEffect, {static_cast<float>(at.x), 0, static_cast<float>(at.z)}, nullptr);
    auto* callback = portal.Find<EffectCallback>();
    // The callback must run even here: SceneWaveSpawner lowers its count of pending arrivals in
    // it, so dropping it would leave the wave waiting for good.
    if (callback == nullptr) {
        Console::LogError("The portal has no effect callback, so its monster comes at once");
        if (done) done();
        return;
    }
    callback->Play(std::move(done), PortalSeconds);
}

void SceneLevelBuilder::Reveal(AiCreature& monster) {
    // The model knows its behaviour only through a general reference, so a monster whose behaviour
    // is missing or of another kind is passed over.
    auto* behaviour = dynamic_cast<AiCreatureBehaviour*>(monster.behaviour.Get());
    if (behaviour == nullptr) return;
    behaviour->Node().SetActive(true);
    Wake(behaviour->Node());
}

void SceneLevelBuilder::DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) {
    SpawnUtils::DistributeDrop(items, monsters, [](AiCreature& monster, const auto& item) {
        if (auto* behaviour = dynamic_cast<AiCreatureBehaviour*>(monster.behaviour.Get())) behaviour->AddDrop(item);
    });
}

void SceneLevelBuilder::BringToLife(GameObject& monster) {
    monster.SetActive(true);
    // A template object is handed to the maker before Wake, which does nothing for an object
    // without a behaviour and skips the wait for one without a creature. Reveal has no such step,
    // as its monster was made by the maker.
    if (GameObjectMaker* maker = GameContext::Current().maker.get()) maker->InitMonsterGameObject(monster);
    Wake(monster);
}

void SceneLevelBuilder::DistributeSceneDrop(const LootItems& items, const std::vector<GameObject*>& monsters) {
    SpawnUtils::DistributeDrop(items, monsters, [](GameObject& monster, const auto& item) {
        if (auto* behaviour = monster.Find<AiCreatureBehaviour>()) behaviour->AddDrop(item);
    });
}

void SceneLevelBuilder::Wake(GameObject& monster) {
    auto* behaviour = monster.Find<AiCreatureBehaviour>();
    if (behaviour == nullptr) return;
    // The two halves are independent: without a player or a scanner the monster becomes no target,
    // but still gets its wait.
    if (const Ref<GameObject>& player = GameContext::Current().playerObject) {
        if (auto* scanner = player->Find<EnemyScanner>()) scanner->AddScanTarget(*behaviour);
    }
    if (behaviour->aiCreature) {
        if (auto* fsm = dynamic_cast<BotFsmController*>(behaviour->aiCreature->fsm.get())) fsm->ForceInitialWait();
    }
}

}  // namespace zarn::battle
