#pragma once

#include <filesystem>

namespace zarn::server {

/// The PEM files of a self-signed certificate for the loopback address.
struct Certificate {
    /// What clients are told to trust.
    std::filesystem::path file;
    /// Readable by its owner alone.
    std::filesystem::path keyFile;

    /// Those in the folder; made anew when they are missing, damaged or out of date.
    static Certificate In(const std::filesystem::path& folder);
};

}  // namespace zarn::server
