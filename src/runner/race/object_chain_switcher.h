#pragma once

#include <vector>

#include "engine/character/kinematic_platform.h"
#include "engine/core/game_object.h"

namespace zarn::runner {

/// Shows its objects one at a time, in turn, and none between one chain and the next.
class ObjectChainSwitcher : public KinematicPlatform {
public:
    /// False when the chain has ended instead.
    bool SetActiveNext();
    void InvertDirection();
    void SetActiveFirst() { ShowOnly(0); }
    void SetActiveForMatchSelected(int num);
    void Reset();
    bool IsDefault() const { return direction == 1 && selectedNum == 0 && selectedObj == ObjectAt(0); }
    void ResetTimer() { time_ = 0; }

    float cycleDuration = 3;  ///< Seconds an object shows.
    bool waitAtTheEndChain = false;
    float waitEndChainDuration = 1;
    int direction = 1;  ///< The step of the index; never 0.
    bool invertDirectionAtTheEndChain = false;
    bool randomSelectedOnStart = false;
    int countCycles = -1;   ///< Steps left; endless when negative.
    int countChaines = -1;  ///< Chains left; endless when negative.
    int selectedNum = -1;
    Ref<GameObject> selectedObj;
    std::vector<Ref<GameObject>> objs;
    int seed = 0;

private:
    void OnStarted() override;
    void Tick(float dt) override;
    void EndChain();
    /// Null outside the chain.
    GameObject* ObjectAt(int index) const;
    void ShowOnly(int index);

    float time_ = 0;
    bool isWaitingChain_ = false;
    bool started_ = false;
};

}  // namespace zarn::runner
