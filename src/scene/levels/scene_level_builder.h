#pragma once

#include "scene/levels/scene_wave_spawner.h"
#include "scene/runner/level_builder.h"

namespace zarn::battle {

/// The game's way of filling a level: a `LevelLoader` over the running level, whose waves come in through the portals
/// of the chapter's effects and go into the hero's sights. Register one as the `ILevelBuilder`.
class SceneLevelBuilder final : public Object, public ILevelBuilder, public SceneWaveHost {
public:
    static constexpr const char* PortalEffect = "Portal2";
    static constexpr float PortalSeconds = 2;

    void LoadFromCurrentScene(SceneObjectContainer& container, GameMaster& gm, GameRandomizer* randomizer,
                              bool resumeFromSavePoint) override;

    float GameTime() const override;
    AiCreature* CreateWaveMonster(const config::CreatureInfo& slot) override;
    void OpenPortal(const DVector3& at, Callback<void()> done) override;
    void Reveal(AiCreature& monster) override;
    void DistributeDrop(const LootItems& items, const std::vector<AiCreature*>& monsters) override;
    void BringToLife(GameObject& monster) override;
    void DistributeSceneDrop(const LootItems& items, const std::vector<GameObject*>& monsters) override;

private:
    /// In the hero's sights, and a moment's wait before it acts.
    static void Wake(GameObject& monster);

    Ref<SceneObjectContainer> container_;
};

}  // namespace zarn::battle
