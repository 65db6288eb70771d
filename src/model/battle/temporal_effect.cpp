#include "model/battle/temporal_effect.h"

namespace zarn::battle {

void TemporalEffect::Update(CreatureBody& owner, float dt) {
    if (IsExpired()) return;
    lifeTime += dt;
    // Every tick that fell due in a long frame runs in it. Without a period there are no ticks at all.
    if (period > 0) {
        while (lifeTime > nextTickTime) {
            Trigger(owner);
            nextTickTime += period;
        }
    }
    AfterUpdate(owner, dt);
}

}  // namespace zarn::battle
