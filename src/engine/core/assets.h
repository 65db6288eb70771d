#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn::inline engine {

/// The data files shipped with the game, by names such as "terms/shop.json". A name is looked up in an index of the
/// folder and never joined to a path, so it may come from outside. Any thread may read.
class Assets {
public:
    /// Throws when there is no such asset.
    static std::string Read(std::string_view name);
    static std::optional<std::string> TryRead(std::string_view name);
    static bool Exists(std::string_view name);
    /// The full names of everything under a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// By default "assets" beside the program.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
};

}  // namespace zarn::inline engine
