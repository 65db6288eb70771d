#include "foundation/timing/tick_engine.h"

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "foundation/logging/debug_utils.h"

namespace zarn::inline foundation {
void TickBehaviour::Add(ITickable& tickable) {
    const auto* object = dynamic_cast<const Object*>(&tickable);
    ticked_.emplace_back(tickable, object ? Owner(object) : Owner::Forever());
}

void TickBehaviour::Update() {
    // By index, because a tick may add to the list.
    for (size_t i = 0, count = ticked_.size(); i < count; ++i) {
        ITickable* tickable = ticked_[i].Get();
        if (!tickable) continue;
        try {
            tickable->Tick(Time::DeltaTime());
        } catch (const std::exception& exception) {
            DebugUtils::reportBug(exception, true);
        } catch (...) {
            DebugUtils::reportBug(Error(TypeName(typeid(*tickable)) + " threw something that is no exception"), true);
        }
    }
}

TickEngine::TickEngine() {
    constexpr const char* kTickerName = "Ticker";
    GameObject* found = Scene::Find(kTickerName);
    GameObject& host = found ? *found : GameObject::Create(kTickerName);
    host.KeepAcrossScenes();
    ticker_ = host.GetOrAdd<TickBehaviour>();
}

}  // namespace zarn::inline foundation
