#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.h"
#include "engine/platform/application.h"

namespace zarn::test {

/// Points the application at a fresh data folder, then removes it and restores the application's settings.
/// Make it before the engine, which writes there as it ends.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() { Application::Settings().dataFolder = dataFolder; }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;

    ~TemporaryDataFolder() {
        Application::Settings() = settingsBefore_;
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    const std::filesystem::path dataFolder = MakeFolder();

private:
    static std::filesystem::path MakeFolder() {
        std::string path = std::filesystem::temp_directory_path() / "zarnfolk-test-XXXXXX";
        if (!mkdtemp(path.data())) throw Error("Can't make a temporary folder");
        return path;
    }

    ApplicationSettings settingsBefore_ = Application::Settings();
};

}  // namespace zarn::test
