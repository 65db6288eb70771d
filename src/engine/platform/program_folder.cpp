/*
 * Finds the folder by reading Linux's link to the running executable.
 */
#include "engine/platform/program_folder.h"

namespace zarn::inline engine {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace zarn::inline engine
