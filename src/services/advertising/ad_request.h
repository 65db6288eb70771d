#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

// What videos, interstitials and the offer wall have in common.

namespace zarn::services {

/// The two ways a request to show an advertisement can end. Taking one forgets both, so only one ever runs.
struct AdRequest {
    Action onSuccess;
    Action onFail;

    void Succeed() { std::exchange(*this, {}).onSuccess(); }
    void Fail() { std::exchange(*this, {}).onFail(); }

    /// Ends the request when the server must be reachable and isn't, or in the editor, where a message box with this
    /// title and text plays the advertisement's part. False when it is the mediation service's turn.
    bool EndsWithoutService(bool checkServerReachable, const std::string& editorTitle, const std::string& editorText);
    /// Tells the player that there is nothing to show, and fails.
    void Refuse(std::string_view warning);
};

bool IsServerReachable();

/// To the console, and in a development build to the log file too.
void LogAd(std::string_view line);
/// To both.
void LogAdWarning(std::string_view line);

}  // namespace zarn::services
