#pragma once

#include <filesystem>

namespace zarn::inline engine {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace zarn::inline engine
