#pragma once

#include "server/call.h"

namespace zarn::server {

/// Takes the language, and the name if one was chosen.
void TakePrefs(Call& call, const std::optional<protocol::PlayerPrefsRecord>& prefs);
/// What other players see: the chosen name, or the one that the game shows in its place.
std::string PublicName(int32_t profileId, const std::string& chosenName);

}  // namespace zarn::server
