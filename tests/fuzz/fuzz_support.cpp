/*
 * Gives the fuzz targets one way to report a fault, one line between refused input and a crash,
 * and helpers that build seeds from text and files. Reporting a fault aborts, so control never
 * comes back from it.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/core/error.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {

void Fault(std::string_view what) {
    std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// Both allocation errors also derive from std::exception, so their handlers must stay ahead of the
// general one, or an oversized length would pass as a refusal.
bool Refused(const std::function<void()>& read) {
    try {
        read();
        return false;
    } catch (const std::bad_alloc&) {
        Fault("an allocation failed: a size from the input was trusted");
    } catch (const std::length_error& e) {
        Fault(std::string("a length from the input was trusted: ") + e.what());
    } catch (const std::exception&) {
        return true;
    }
}

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string TextOf(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes Tagged(uint8_t tag, ByteSpan rest) {
    Bytes tagged{tag};
    tagged.insert(tagged.end(), rest.begin(), rest.end());
    return tagged;
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no set order; sorting keeps the seeds the same from run to run.
    std::ranges::sort(files);
    return files;
}

}  // namespace zarn::fuzz
