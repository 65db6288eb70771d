/*
 * Lets the player edit a nickname and stores the result. The typed text is cleaned first, and a
 * name that is neither empty nor unchanged goes to both the profile and the local preferences
 * before the popup closes. The callback given at opening runs on a successful close, whether or
 * not a name was saved.
 */
#include "ui/menus/change_name_popup.h"

#include <regex>

#include "controllers/check_in_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/input_field.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"

namespace zarn::ui {

std::string ChangeNamePopup::CleanName(std::string_view typed) {
    // The lazy match stops at the first closing bracket; a greedy one would run to the last and
    // take the name between two tags with it.
    static const std::regex kTag("<.*?>");
    // Trimmed again once the tags are gone, or "<b> </b>" would be saved as a blank.
    return std::string(Trim(std::regex_replace(std::string(Trim(typed)), kTag, "")));
}

void ChangeNamePopup::Show(std::string oldName, Action callback) {
    if (!OpenPopup()) return;
    inputField->SetText(oldName);
    inputField->Focus();
    oldName_ = std::move(oldName);
    callback_ = std::move(callback);
}

void ChangeNamePopup::Hide() {
    if (!ClosePopup()) return;
    if (Action callback = std::move(callback_)) callback();
}

void ChangeNamePopup::OnOkClick() {
    const std::string name = CleanName(inputField->GetText());
    if (!name.empty() && name != oldName_) {
        GameRegister::Get<model::UserProfile>().nickname = name;
        GameRegister::Get<controllers::UserProfileDao>().Persist();
        Preferences::SetString(kLocalNicknameKey, name);
        Preferences::Save();
        GameRegister::Get<controllers::CheckInController>().OnPlayerPrefsChange();
    }
    Hide();
}

bool ChangeNamePopup::ShowIfNeed() {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    if (profile.level > 1 || Preferences::HasKey(kLocalNicknameKey) || Preferences::HasKey(kShownKey) ||
        !profile.HasPlaceholderName())
        return false;
    // Recorded before the popup opens, so a later call returns false even if the player keeps the
    // old name.
    Preferences::SetInt(kShownKey, 1);
    Preferences::Save();
    Show(profile.GetNameOrPlaceholder());
    return true;
}

}  // namespace zarn::ui
