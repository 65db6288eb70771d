/*
 * Answers what a program asks of a Linux desktop: where its data goes, whether a network is up,
 * how to open a link. The settings are read afresh at each call, and a reachability answer or link
 * opener set there takes precedence over the system's. A link must pass the scheme check before
 * either that opener or xdg-open gets it.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:", "market://"};

bool runInBackground = false;

// A relative path counts as unset: /home/a is returned as it is, while "data" or an empty value
// gives an empty path, which the callers take for no answer.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path HomeFolder() {
    if (std::filesystem::path home = FolderFromEnvironment("HOME"); !home.empty()) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw Error("Cannot find the home folder");
}

bool IsOpenable(std::string_view url) {
    return std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

void OpenInBrowser(std::string url) {
    std::string program = "xdg-open";
    // The address travels as a single argument with no shell in between, so a space or an & in it
    // splits nothing.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Console::LogWarning("There is no browser to open " + url);
        return;
    }
    // The child has to be waited for or it stays a zombie. That may take long, so a detached
    // thread does it and the caller goes on.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

ApplicationSettings& Application::Settings() {
    static auto* settings = new ApplicationSettings;  // Never destroyed: the log is flushed during exit.
    return *settings;
}

std::filesystem::path Application::DefaultDataFolder(std::string_view name) {
    // With XDG_DATA_HOME unset and HOME=/home/a, the name "game" gives /home/a/.local/share/game.
    const std::filesystem::path configured = FolderFromEnvironment("XDG_DATA_HOME");
    return (configured.empty() ? HomeFolder() / ".local/share" : configured) / name;
}

std::filesystem::path Application::PersistentDataPath() {
    const std::filesystem::path& folder = Settings().dataFolder;
    if (folder.empty()) throw Error("No data folder has been set");
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) throw Error("Cannot create the data folder " + folder.string() + ": " + failure.message());
    return folder;
}

bool Application::IsInternetReachable() {
    if (Settings().reachability) return Settings().reachability();

    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let a request find out.
    bool anyIsUp = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyIsUp |= (entry->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyIsUp;
}

void Application::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Console::LogWarning("Refused to open " + url);
    } else if (Settings().urlOpener) {
        Settings().urlOpener(url);
    } else {
        OpenInBrowser(url);
    }
}

bool Application::RunInBackground() {
    return runInBackground;
}

void Application::SetRunInBackground(bool run) {
    runInBackground = run;
}

void Application::Quit() {
    Engine::Current().Quit();
}

}  // namespace zarn::inline engine

#if __has_feature(address_sanitizer)
// SDL loses a block inside D-Bus on a machine that has no session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
