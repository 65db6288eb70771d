#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/cfg.h"

namespace zarn::config {

/// Turns JSON assets and texts into records. An asset holds one record or an array of them.
class JsonConfigLoader {
public:
    struct Collection {
        std::string asset;
        CfgList values;
    };

    /// Every record under `sourcePath`, in order.
    static std::vector<CfgRecord> Load(std::string_view sourcePath);
    /// A path with a "." names one asset, which must exist. Any other names a folder, read in order of name; its
    /// files with "-" or "_terrain" in their name are drafts and are skipped.
    static std::vector<Collection> LoadCollection(std::string_view sourcePath);

    static CfgRecord LoadRecFromString(std::string_view text);
    /// Anything but an array gives a list of one; an empty text gives an empty list.
    static CfgList LoadCollectionFromString(std::string_view text);
};

}  // namespace zarn::config
