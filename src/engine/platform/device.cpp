/*
 * Describes the machine from uname, sysconf and the environment, and draws random bytes from
 * OpenSSL. The identifier alone is kept on disk: the constructor of Identity loads or creates it,
 * and later calls return that copy. The other facts are asked of the system at each call.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace zarn::inline engine {
namespace {

constexpr size_t kIdentifierBytes = 16;

// 16 bytes make 32 digits. A trailing newline would make 33 characters, and the file would count
// as damaged.
bool IsIdentifier(std::string_view text) {
    return text.size() == 2 * kIdentifierBytes &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

std::string LoadOrCreateIdentifier(const std::filesystem::path& file) {
    if (const std::optional<std::string> stored = ReadFile(file)) {
        if (IsIdentifier(*stored)) return *stored;
        // This comes before the write below, which would otherwise replace the damaged file.
        SetDamagedFileAside(file, "it holds no identifier");
    }
    const std::string created = SecureRandomHex(kIdentifierBytes);
    // A guest's login is this identifier, so it is nobody else's business.
    WriteFileAtomically(file, created, FileAccess::OwnerOnly);
    return created;
}

struct Identity final : System {
    Identity() {
        const std::filesystem::path& folder = Application::Settings().dataFolder;
        try {
            identifier =
                folder.empty() ? SecureRandomHex(kIdentifierBytes) : LoadOrCreateIdentifier(folder / "device-id");
        } catch (const Error& failure) {
            Console::LogWarning(failure.what());
        }
    }

    // Set before the constructor's body runs, so it is what remains when loading or creating
    // throws.
    std::string identifier{Device::kUnsupportedIdentifier};
};

utsname Kernel() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string Device::UniqueIdentifier() {
    return Engine::Get<Identity>().identifier;
}

std::string Device::Model() {
    return fmt::format("Desktop ({})", Kernel().machine);
}

std::string Device::OperatingSystem() {
    const utsname names = Kernel();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::ProcessorType() {
    return Kernel().machine;
}

std::string Device::Locale() {
    // In the C library's order of precedence for messages. A variable that is set but empty is
    // passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

int Device::SystemMemoryMegabytes() {
    // For example, 2097152 pages of 4096 bytes are 8192 megabytes. The product is a long, and only
    // the quotient is narrowed.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

int Device::ProcessorCount() {
    // The library answers 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw Error("The system has no random bytes to give");
    return bytes;
}

std::string SecureRandomHex(size_t byteCount) {
    std::string digits;
    // The padding keeps leading zeros, so byte 0x0a gives "0a" and the length is exactly twice
    // byteCount.
    for (const unsigned char byte : SecureRandomBytes(byteCount)) digits += fmt::format("{:02x}", byte);
    return digits;
}

}  // namespace zarn::inline engine
