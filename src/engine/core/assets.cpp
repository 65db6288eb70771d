/*
 * Serves asset files by name from an index of the folder, built on first use or by SetRoot. Each
 * lookup takes a shared pointer to the current index under the mutex and then works without the
 * lock. An Index is not changed once built, so files added to the folder later stay unknown until
 * SetRoot is called again.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/platform/program_folder.h"

namespace zarn::inline engine {
namespace {

namespace fs = std::filesystem;

struct Index {
    explicit Index(const fs::path& folder) : root(folder) {
        // With an error code, a folder that can't be opened yields an empty index instead of an
        // exception.
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing)) {
            // Keys are relative to the root and use forward slashes on every platform, as callers
            // write them.
            if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(root).generic_string(), entry);
        }
    }

    fs::path root;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, fs::path, std::less<>> files;
};

std::mutex indexMutex;
std::shared_ptr<const Index> currentIndex;

std::shared_ptr<const Index> GetIndex() {
    const std::scoped_lock lock(indexMutex);
    if (!currentIndex) currentIndex = std::make_shared<Index>(ProgramFolder() / "assets");
    return currentIndex;
}

}  // namespace

std::string Assets::Read(std::string_view name) {
    std::optional<std::string> bytes = TryRead(name);
    if (!bytes) throw Error(fmt::format("Missing asset \"{}\" in {}", name, Root().string()));
    return std::move(*bytes);
}

std::optional<std::string> Assets::TryRead(std::string_view name) {
    // Holding the pointer keeps the index, and so `found`, valid even if SetRoot swaps in another
    // meanwhile.
    const auto index = GetIndex();
    const auto found = index->files.find(name);
    if (found == index->files.end()) return std::nullopt;
    const std::ifstream file(found->second, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Assets::Exists(std::string_view name) {
    return GetIndex()->files.contains(name);
}

std::vector<std::string> Assets::List(std::string_view folder) {
    // The closing slash stops "terms" from also matching "terms2/shop.json".
    const std::string prefix = fmt::format("{}{}", folder, folder.ends_with('/') ? "" : "/");
    const auto index = GetIndex();
    std::vector<std::string> names;
    for (const auto& [name, path] : index->files) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

fs::path Assets::Root() {
    return GetIndex()->root;
}

void Assets::SetRoot(const fs::path& root) {
    const std::scoped_lock lock(indexMutex);
    currentIndex = std::make_shared<Index>(root);
}

}  // namespace zarn::inline engine
