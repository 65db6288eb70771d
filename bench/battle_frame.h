#pragma once

namespace zarn::bench {

/// Frames of a real chapter fight without drawing: 50 monsters and 200 missiles in flight, and ten times as many.
/// Counters give the frame's milliseconds at the median and the 99th percentile.
void RegisterBattleFrame();

}  // namespace zarn::bench
