/*
 * Brings in a template wave: the planner picks the wave object, each monster in it is hidden
 * behind a portal of its own, and the host brings it to life when that portal is done. Pending
 * arrivals are counted in the state shared with the base spawner.
 */
#include "scene/levels/scene_wave_spawner.h"

#include "model/battle/sound_group_ex.h"
#include "scene/levels/wave_planner.h"

namespace zarn::battle {

SceneWaveSpawner::SceneWaveSpawner(const DraskelGame& game, SceneWaveHost& host, WavePlanner& planner)
    : BaseWaveSpawner(game, host, planner.waveCooldownSec, planner.totalWaves), host_(host), wavePlanner_(planner) {}

void SceneWaveSpawner::SpawnWave() {
    ++curWave_;
    GameObject& wave = wavePlanner_->GetWave(curWave_);
    // The last wave schedules no successor: with 3 waves and a cooldown of 15, waves 1 and 2 set
    // the time 15 seconds ahead and wave 3 leaves it alone.
    if (curWave_ < totalWaves_) nextWaveTime_ = scene_.GameTime() + static_cast<float>(waveCooldownSec_);
    // Only monsters wait for a portal; anything else in the wave comes with it and holds nothing up.
    std::vector<GameObject*> monsters;
    for (GameObject* child : wave.Children()) {
        if (!WavePlanner::IsMonster(*child)) continue;
        // Counted before the portal opens, since the host may call back at once.
        ++pendingSpawns_;
        monsters.push_back(child);
        child->SetActive(false);
        const Ref<GameObject> coming(*child);
        scene_.OpenPortal(ToDVector3(child->Position()), {life_, [this, coming] {
                                                              if (GameObject* arrived = coming.Get()) {
                                                                  arrived->SetActive(true);
                                                                  host_.BringToLife(*arrived);
                                                              }
                                                              // Lowered even when the monster is gone by now.
                                                              --pendingSpawns_;
                                                          }});
    }
    SoundGroupEx::PlaySound(nullptr, SoundKey::Attack, SpawnSound);
    curWaveRoot_ = wave;
    wave.SetActive(true);
    if (!monsters.empty() && !DropOf(curWave_).empty()) host_.DistributeSceneDrop(DropOf(curWave_), monsters);
}

}  // namespace zarn::battle
