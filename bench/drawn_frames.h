#pragma once

namespace zarn::bench {

/// The game as a phone shows it, 540x960 on software GL: a chapter fight and a race, each played by the autopilot,
/// with every frame drawn. Counters give frames a second at the mean and at the 99th percentile of the frame time,
/// and the most draw calls of a frame, the world's and the interface's.
void RegisterDrawnFrames();

/// From the start of the process to a menu that can be tapped, with the server already running; and the resident
/// memory of the drawn game over 20 chapters and 20 races.
void RegisterStartAndMemory();

}  // namespace zarn::bench
