#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zarn::inline engine {

/// What a program decides about itself before it starts the engine.
struct ApplicationSettings {
    std::string identifier = "application";  ///< As a store knows it.
    std::string version = "0.0.0";
    /// While it is empty, preferences and secrets live in memory and there is no data folder.
    std::filesystem::path dataFolder;
    /// Certificates to trust besides the system's.
    std::filesystem::path caFile;
    bool isEditor = false;
    bool isDevelopmentBuild = false;
    /// Takes the place of the system's answer.
    std::function<bool()> reachability;
    /// Takes the place of the system's browser.
    std::function<void(const std::string& url)> urlOpener;
};

/// The running program and what it may ask of the system.
class Application {
public:
    /// Process-wide. Any thread may read them, so change them only while no other is running.
    static ApplicationSettings& Settings();

    /// `name` under the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder(std::string_view name);
    /// The folder that outlives the process, created on demand. Throws when none is set.
    static std::filesystem::path PersistentDataPath();

    static const std::string& Identifier() { return Settings().identifier; }
    static const std::string& Version() { return Settings().version; }
    static bool IsEditor() { return Settings().isEditor; }
    static bool IsDevelopmentBuild() { return Settings().isDevelopmentBuild; }

    /// Whether any network is up. Loopback counts, since the server may be local.
    static bool IsInternetReachable();
    /// Hands an http, https, mailto or market address to the system. Anything else is refused with a warning.
    static void OpenUrl(const std::string& url);

    /// Whether frames go on while the window is minimised.
    static bool RunInBackground();
    static void SetRunInBackground(bool run);

    /// Ends the frame loop after this frame.
    static void Quit();
};

}  // namespace zarn::inline engine
