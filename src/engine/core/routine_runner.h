#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace zarn::inline engine {

/// Resumes the started routines whose waits are over, in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Owner owner, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& state);

    void RunFrame() { Run(false); }
    void RunEndOfFrame() { Run(true); }
    void Clear();

private:
    void Run(bool atEndOfFrame);
    static void Step(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace zarn::inline engine
