#pragma once

namespace zarn::app {

/// The name of the scene that the game starts in.
inline constexpr const char* kFirstSceneName = "Start";

/// Registers the first scene: the registry and its services, the tables, the main menu with every window, and last
/// the start-up component, which finds them all in place. Registers too the empty scene that levels return home to.
void RegisterFirstScene();

}  // namespace zarn::app
