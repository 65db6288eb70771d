// zarnfolk-fuzz TARGET [CORPUS] [FLAGS...]: feeds one of the game's outside inputs to the coverage-guided fuzzer.
//
// The target's seeds are written into the corpus folder first (a temporary one when none is given). Other arguments
// go to the fuzzer as they stand, such as -max_total_time=300 or a crash file to run again.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));

namespace zarn::fuzz {
namespace {

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {AnswersTarget(), RecordingsTarget(), TablesTarget(), MarkupTarget(),
                                                RequestsTarget()};
    return targets;
}

const Target* chosen = nullptr;

int RunOne(const uint8_t* data, size_t size) {
    chosen->run(ByteSpan(data, size));
    return 0;
}

int Usage(int status) {
    std::fprintf(status ? stderr : stdout, "usage: zarnfolk-fuzz TARGET [CORPUS] [FUZZER FLAGS...]\ntargets:\n");
    for (const Target& target : Targets())
        std::fprintf(status ? stderr : stdout, "  %-11s %s\n", target.name.data(), target.about.data());
    return status;
}

std::filesystem::path temporaryCorpus;

void RemoveTemporaryCorpus() {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryCorpus, ignored);
}

/// Removed as the fuzzer exits.
std::filesystem::path TemporaryCorpus(std::string_view name) {
    std::string path = std::filesystem::temp_directory_path() / ("zarnfolk-corpus-" + std::string(name) + "-XXXXXX");
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make a corpus folder");
    temporaryCorpus = path;
    std::atexit(RemoveTemporaryCorpus);
    return path;
}

void WriteSeeds(const Target& target, const std::filesystem::path& corpus) {
    std::filesystem::create_directories(corpus);
    int count = 0;
    for (const Bytes& seed : target.seeds()) {
        std::ofstream(corpus / ("seed-" + std::to_string(count++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
}

bool IsFlag(std::string_view argument) {
    return argument.starts_with('-');
}

}  // namespace
}  // namespace zarn::fuzz

int main(int argc, char** argv) {
    using namespace zarn::fuzz;
    if (argc < 2) return Usage(2);
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") return Usage(0);
    for (const Target& target : Targets())
        if (target.name == name) chosen = &target;
    if (!chosen) {
        std::fprintf(stderr, "zarnfolk-fuzz: there is no target %s\n", argv[1]);
        return Usage(2);
    }
    zarn::Console::SetEcho(zarn::Console::Echo::Nothing);
    // A headless engine on a clock that stands still, as the game's settings and fonts live in it.
    zarn::VirtualClock clock;
    const zarn::Engine engine({.clock = &clock, .seed = 1});
    chosen->prepare();

    std::vector<std::string> arguments = {argv[0]};
    // Limits first, so that those given after them win. A large allocation and a slow input are faults too.
    for (const char* limit : {"-rss_limit_mb=2560", "-malloc_limit_mb=256", "-timeout=10", "-max_len=65536"})
        arguments.emplace_back(limit);
    bool hasCorpus = false;
    for (int i = 2; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
        hasCorpus |= !IsFlag(argv[i]);
    }
    if (!hasCorpus) {
        const std::filesystem::path corpus = TemporaryCorpus(name);
        WriteSeeds(*chosen, corpus);
        arguments.push_back(corpus.string());
    } else if (!IsFlag(argv[2]) && (std::filesystem::is_directory(argv[2]) || !std::filesystem::exists(argv[2]))) {
        WriteSeeds(*chosen, argv[2]);
    }

    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    char** values = pointers.data();
    return LLVMFuzzerRunDriver(&count, &values, RunOne);
}
