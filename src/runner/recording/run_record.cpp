/*
 * Closes a run's record and describes records as text.
 */
#include "runner/recording/run_record.h"

#include "engine/core/format.h"

namespace zarn::runner {

std::string RunRecordMeta::ToString() const {
    // Version 0, the default, is left out of the text.
    return Format("Meta{0}[{1}, {2}s, {3}]", serialVersion == 0 ? "" : Format("_v{0}", serialVersion), startIndex,
                  totalTime, finished);
}

void RunRecord::AddStop(float time, bool finished) {
    // The closing move and the total time share one value, so the movement stops exactly where the
    // record ends.
    AddMove(time, {});
    Meta.totalTime = time;
    Meta.finished = finished;
}

std::string RunRecord::ToString() const {
    return Format("Run[{0}, {1} moves, {2} jumps, {3} states]", Meta, Moves.size(), Jumps.size(), States.size());
}

}  // namespace zarn::runner
