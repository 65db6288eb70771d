#pragma once

#include <string>
#include <string_view>

namespace zarn::inline engine {

/// Small values that survive a restart. Changes are written at the next frame's start and when the engine ends.
/// Reading a key that is absent, or holds another type, gives the fallback. Secrets belong in `ProtectedStore`.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now.
    static void Save();
};

}  // namespace zarn::inline engine
