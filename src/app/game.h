#pragma once

#include <filesystem>
#include <string>

namespace zarn::app {

/// Where the game keeps its data when nobody says: "zarnfolk" under the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

inline constexpr const char* kVersion = "0.2.0";

/// A development build writes its traffic to the log, indents its tables and races the newest courses in turn on any
/// server, so that each is met soon after it lands. The `ZARNFOLK_DEVELOPMENT_BUILD` option of the build makes one.
enum class BuildKind { Release, Development };

/// What the program says about itself, before the engine exists. An empty `caFile` trusts only the system.
void ConfigureApplication(const std::filesystem::path& dataFolder, const std::filesystem::path& caFile = {},
                          BuildKind kind = BuildKind::Release);

/// Throws with one line naming what is wrong: the shipped data missing beside the program, or a malformed server.
/// Nothing is opened or written before.
void CheckArguments(const std::string& serverOrigin);

/// Registers the game's scenes and services in the running engine and loads the first scene. An empty
/// `serverOrigin` talks to the build's server. Throws when the shipped data can't be read.
void StartGame(const std::string& serverOrigin = {});

}  // namespace zarn::app
