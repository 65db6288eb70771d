/*
 * Decides after the first sync whether the tutorial should start and remembers when it has been
 * completed. The profile is asked first and a preference for the current login second.
 * LaunchTutorialIfNeededAfterSync only reports the decision through the callback; the mark is
 * written by a separate call.
 */
#include "controllers/tutorial_controller.h"

#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "engine/platform/preferences.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/connection/connection_identity.h"

namespace zarn::controllers {

std::string TutorialController::PreferenceKey() {
    // The login is part of the key, so two accounts on one device don't share the mark.
    return std::string(kPrefsTutorialKey) + Get<net::IConnectionIdentity>().GetLogin();
}

bool TutorialController::IsTutorialSessionComplete() const {
    const bool isFresh = profile_.level <= 1 && profile_.experience <= 0;
    // Progress outweighs the preference: a player at level 2, or at level 1 with some experience,
    // is done even without a key.
    if (!isFresh) return true;
    // Only the presence of the key counts, not its value.
    if (!Preferences::HasKey(PreferenceKey())) return false;
    Console::Log(TypeName(typeid(*this)) + " IsTutorialSessionComplete");
    return true;
}

void TutorialController::MarkTutorialSessionComplete() {
    Console::Log(TypeName(typeid(*this)) + " MarkTutorialSessionComplete...");
    Preferences::SetInt(PreferenceKey(), 1);
    Preferences::Save();
}

void TutorialController::LaunchTutorialIfNeededAfterSync(const TutorialLaunchCallback& callback, ErrorEnum syncResult) {
    // CallOnce needs an object it can change, and the parameter is const, hence the copy.
    TutorialLaunchCallback pending = callback;
    // After a failed sync the profile may be out of date, so it isn't consulted at all.
    if (syncResult != ErrorEnum::OK) {
        MobileLogger::logError(
            Format("TUTORIAL: Initial sync failed ({0}), aborting tutorial sequence", EnumName(syncResult)), true);
        return pending.CallOnce(syncResult, false);
    }
    if (IsTutorialSessionComplete()) {
        MobileLogger::logWarning(
            "TUTORIAL: Initial sync successful, but after sync updated profile doesn't need tutorial", true);
        return pending.CallOnce(ErrorEnum::OK, false);
    }
    MobileLogger::log("TUTORIAL: trying to start!!!", true);
    // Asked for is not played: the match may be refused, time out or find the server away. The race marks it done once
    // its first course is up.
    pending.CallOnce(ErrorEnum::OK, true);
}

}  // namespace zarn::controllers
