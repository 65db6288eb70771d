#pragma once

#include <string>
#include <string_view>

namespace zarn::inline engine {

/// Facts about the machine the game runs on.
class Device {
public:
    /// The identifier of a device that can't keep one.
    static constexpr std::string_view kUnsupportedIdentifier = "n/a";

    /// 32 hexadecimal digits, drawn once for each installation and kept in its data folder.
    static std::string UniqueIdentifier();
    static std::string Model();
    static std::string OperatingSystem();
    /// The processor's architecture, such as "x86_64".
    static std::string ProcessorType();
    /// The user's language and region, such as "ru_RU.UTF-8". Empty when the system doesn't say.
    static std::string Locale();
    static int SystemMemoryMegabytes();
    static int ProcessorCount();
};

/// Unguessable bytes from the operating system, which no seed reproduces.
std::string SecureRandomBytes(size_t count);
/// Two lower-case digits a byte.
std::string SecureRandomHex(size_t byteCount);

}  // namespace zarn::inline engine
