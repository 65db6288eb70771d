#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bytes.h"

namespace zarn::fuzz {

/// One kind of input that comes from outside, with the seeds that show the fuzzer its shape.
///
/// `Run` must accept any bytes. It returns quietly for input that is refused with a clear error, and aborts on a fault
/// that the fuzzer should report: an unexpected exception, or a round trip that changes what was read.
struct Target {
    std::string_view name;
    std::string_view about;
    /// Called once before the first input, and before `Seeds`, with a headless engine running.
    std::function<void()> prepare;
    std::function<std::vector<Bytes>()> seeds;
    std::function<void(ByteSpan input)> run;
};

Target AnswersTarget();
Target RecordingsTarget();
Target TablesTarget();
Target MarkupTarget();
Target RequestsTarget();

/// Prints what went wrong and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fault(std::string_view what);

/// Runs `read`, taking the exceptions by which a reader refuses bad input. Anything else is a fault, as is an
/// allocation failure, which means a size was believed before it was checked.
bool Refused(const std::function<void()>& read);

Bytes BytesOf(std::string_view text);
std::string TextOf(ByteSpan bytes);
/// The seed's first byte picks a way in; the rest is the input proper.
Bytes Tagged(uint8_t tag, ByteSpan rest);
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

}  // namespace zarn::fuzz
