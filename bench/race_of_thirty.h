#pragma once

namespace zarn::bench {

/// A whole race of 30 runners without drawing: the autopilot against 29 recorded rivals. Its "times_real_time"
/// counter says how many seconds of the race pass in one second of the processor.
void RegisterRaceOfThirty();

}  // namespace zarn::bench
