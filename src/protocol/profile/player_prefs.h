#pragma once

#include "net/command/command.h"

namespace zarn::protocol {

/// The player's settings that the server keeps.
struct PlayerPrefsRecord : net::BasicStructure {
    ZARN_STRUCTURE(PlayerPrefsRecord, kStructures);
    ZARN_FIELD(lang, std::string);
    /// Empty until the player has chosen one.
    ZARN_FIELD(name, std::string);
    ZARN_ACCESSORS(getLang, setLang, lang)
    ZARN_ACCESSORS(getName, setName, name)
};

struct PlayerPrefsRequest : net::AbstractRequest {
    ZARN_COMMAND(PlayerPrefsRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(prefs, std::optional<PlayerPrefsRecord>);
};

struct PlayerPrefsResponse : net::AbstractResponse {
    ZARN_COMMAND(PlayerPrefsResponse, net::AbstractResponse, kServer);
    ZARN_FIELD(prefs, std::optional<PlayerPrefsRecord>);
};

}  // namespace zarn::protocol
