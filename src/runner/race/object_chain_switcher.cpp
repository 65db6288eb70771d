/*
 * Steps through a list of objects on a timer and keeps at most one of them active. Tick measures
 * the time and calls SetActiveNext; when that runs off the list, EndChain counts the chain, may
 * turn the direction round and may start a pause. The index and the selected object are kept in
 * step, and an index outside the list means that nothing shows.
 */
#include "runner/race/object_chain_switcher.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "runner/race/scenario_behaviour.h"

namespace zarn::runner {

void ObjectChainSwitcher::OnStarted() {
    if (direction == 0)
        return Console::LogError(Format("ObjectChainSwitcher: direction ({0}) must be not zero!", direction));
    if (objs.empty())
        return Console::LogError(Format("ObjectChainSwitcher: objs list ({0}) must be not empty!", objs.size()));
    // Reached only with a usable setup; after either error Tick stays idle.
    started_ = true;

    if (randomSelectedOnStart) selectedNum = SeededRandom(seed).NextInt(static_cast<int>(objs.size()));
    // A valid number wins over a preset object. Without one, the preset object is looked up to
    // find its number.
    if (GameObject* selected = ObjectAt(selectedNum)) selectedObj = selected;
    if (selectedObj) selectedNum = static_cast<int>(std::ranges::find(objs, selectedObj) - objs.begin());
    ShowOnly(selectedNum);
}

void ObjectChainSwitcher::Tick(float dt) {
    if (!started_ || countCycles == 0 || countChaines == 0) return;
    time_ += dt;
    if (time_ <= (isWaitingChain_ ? waitEndChainDuration : cycleDuration)) return;
    ResetTimer();
    // The end of the pause only clears the flag, and the next object waits one more cycle: with a
    // pause of 1 and a cycle of 3, nothing shows for about 4 seconds.
    if (std::exchange(isWaitingChain_, false)) return;
    if (countCycles > 0) --countCycles;
    if (!SetActiveNext()) EndChain();
}

void ObjectChainSwitcher::EndChain() {
    Console::Log(Format("{0}.Tick: chain is out!", Node().Name()));
    if (countChaines > 0) --countChaines;
    if (invertDirectionAtTheEndChain) InvertDirection();
    // The pause is timed from zero, because Tick reset the timer before the step.
    isWaitingChain_ = waitAtTheEndChain;
}

bool ObjectChainSwitcher::SetActiveNext() {
    const auto log = [this](std::string_view pattern) {
        Console::Log(Format(pattern, Node().Name(), direction, selectedNum, selectedObj ? selectedObj->Name() : ""));
    };
    log("{0}.SetActiveNext: << direction={1} selectedNum={2} selectedObj={3}");
    selectedNum += direction;
    selectedObj = ObjectAt(selectedNum);
    ShowOnly(selectedNum);
    // With three objects and direction 1, the step from 2 to 3 hides them all and sets the number
    // to -1, so the next step shows 0. When the direction is inverted instead, the number stays 3
    // and the next step shows 2.
    if (!selectedObj && !invertDirectionAtTheEndChain)
        selectedNum = direction > 0 ? -1 : static_cast<int>(objs.size()) - 1;
    log("{0}.SetActiveNext: >> direction={1} selectedNum={2} selectedObj={3}");
    return static_cast<bool>(selectedObj);
}

void ObjectChainSwitcher::InvertDirection() {
    Console::Log(
        Format("{0}.InvertDirection: << direction={1} selectedNum={2}", Node().Name(), direction, selectedNum));
    direction = -direction;
    Console::Log(
        Format("{0}.InvertDirection: >> direction={1} selectedNum={2}", Node().Name(), direction, selectedNum));
}

void ObjectChainSwitcher::SetActiveForMatchSelected(int num) {
    selectedNum = num;
    selectedObj = ObjectAt(num);
    ShowOnly(num);
}

// Makes IsDefault true again, but leaves the timer, a running pause and the remaining counts as
// they are.
void ObjectChainSwitcher::Reset() {
    direction = 1;
    SetActiveForMatchSelected(0);
}

GameObject* ObjectChainSwitcher::ObjectAt(int index) const {
    return index >= 0 && index < std::ssize(objs) ? objs[index].Get() : nullptr;
}

void ObjectChainSwitcher::ShowOnly(int index) {
    for (int i = 0; i < std::ssize(objs); ++i) objs[i]->SetActive(i == index);
}

}  // namespace zarn::runner
