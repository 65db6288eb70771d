#pragma once

namespace zarn::drive {

class Driver;

/// `chapter won STAGES COINS`: ends a run of the current chapter as won after so many stages, with so many coins picked
/// up, the way the battle ends one: the profile is paid and the run is stored and reported. Runs can so be played by a
/// script at any pace, as the kill tests need. It prints "storing a run of E experience behind N" (the runs waiting for
/// the server) before and "stored" after.
/// `hero NAME`: remembers the hit points shown over the hero of the level on the screen, 0 for one that has fallen.
void AddChapterCommand(Driver& driver);

}  // namespace zarn::drive
