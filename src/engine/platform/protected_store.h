#pragma once

#include <string>
#include <string_view>

namespace zarn::inline engine {

/// Secrets that survive a restart, encrypted under a random key that only this user of this installation can read.
/// Changes are written at once. A clear value under the same key in `Preferences` is moved here when first read.
class ProtectedStore {
public:
    /// Empty when absent.
    static std::string Get(std::string_view key);
    static void Set(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
};

}  // namespace zarn::inline engine
