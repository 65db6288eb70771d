#include "app/sign_in_controller.h"

#include "app/post_initialize_service.h"
#include "controllers/battle_pass_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/platform/http.h"
#include "engine/platform/protected_store.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "protocol/profile/profile_link.h"
#include "services/platform/abstract_platform_dependent.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/intro.h"
#include "ui/core/message_box.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/gui_instructor_controller.h"
#include "ui/menus/main_menu.h"

namespace zarn::app {

using protocol::GetProfileRequest;
using protocol::GetProfileResponse;
using protocol::LinkProfileRequest;
using protocol::LinkProfileResponse;

void SignInController::OnCredentialsChanged(const services::PlatformCredentials& signInCredentials, Action callback) {
    signInCredentials_ = signInCredentials;
    onCredentialsChangedCallback_ = std::move(callback);
    newProfile_.reset();

    auto request = std::make_shared<GetProfileRequest>();
    request->platformId = signInCredentials.platformId;
    request->platformUserId = signInCredentials.login;
    request->platformToken = signInCredentials.authKey;
    request->sentFromBackground = true;
    // Only this request's answer counts, and a refusal or a lost answer is a failed lookup.
    connection_.SendMessage(request,
                            {this,
                             [this](const net::BasicCommand& answer) {
                                 OnProfileAnswer(static_cast<const net::AbstractResponse&>(answer));
                             }},
                            net::MatchesRequest<GetProfileResponse, net::ErrorResponse>(request),
                            {this, [this](controllers::ErrorEnum) { Continue(); }});
    Console::LogWarning("Should change current credentials to " + signInCredentials.ToString());
}

void SignInController::OnProfileAnswer(const net::AbstractResponse& answer) {
    const auto* found = dynamic_cast<const GetProfileResponse*>(&answer);
    if (!found || !found->IsOk()) return Continue();
    if (!found->profileStructure) {
        Continue();
        return SendLink(profile_.id);
    }
    newProfile_ = found->profileStructure;
    GameRegister::Get<ui::Intro>().HideIfShown();
    // The box may wait behind another one, so it is marked as it is queued: a tap beside it would confirm the link.
    GameRegister::Get<ui::MessageBox>().Demand(
        Localization::Translate("AccountAlreadyExists"),
        Format(Localization::Translate("AccountAlreadyExistsDescription"), newProfile_->level), {},
        {this, [this] { SendLink(newProfile_->id); }});
}

void SignInController::SendLink(int32_t profileId) {
    auto request = std::make_shared<LinkProfileRequest>();
    request->linkProfileId = profileId;
    request->platformId = signInCredentials_.platformId;
    request->platformUserId = signInCredentials_.login;
    request->platformToken = signInCredentials_.authKey;
    connection_.SendMessage(
        request,
        {this,
         [this](const net::BasicCommand& answer) { OnLinkAnswer(static_cast<const net::AbstractResponse&>(answer)); }},
        net::MatchesRequest<LinkProfileResponse, net::ErrorResponse>(request));
}

void SignInController::OnLinkAnswer(const net::AbstractResponse& answer) {
    // A refused link changes nothing: neither the profile, nor the credentials, nor the token.
    const auto* linked = dynamic_cast<const LinkProfileResponse*>(&answer);
    if (!linked || !linked->IsOk()) return logError(answer);
    // Kept, a token that no header can carry would make every later request fail before it leaves.
    if (!Http::IsHeaderValue(linked->token)) {
        return Console::LogError("SignInController: the linked profile's token can't be sent, so the link is refused");
    }
    if (newProfile_ && newProfile_->id != profile_.id) {
        HandleLinkedProfileChange();
    } else {
        Continue();
    }
    GameRegister::Get<services::AbstractPlatformDependent>().SaveCredentials(signInCredentials_);
    ProtectedStore::Set(net::kUserTokenKey, linked->token);
    GameRegister::Get<net::MainConnection>().InitializeAuthenticator();
}

void SignInController::HandleLinkedProfileChange() {
    const bool inLevel = IsInLevel();
    // The run in play is the guest's, and so are the lives it spent: the account that comes in is not charged for it.
    if (inLevel && profile_.sceneData.AtDraskelMode())
        GameRegister::Get<controllers::UserProgressController>().ChapterRunForsaken();
    GameRegister::Get<controllers::UserProfileDao>().OnSync(*newProfile_, true);
    GameRegister::Get<PostInitializeService>().OnProfileSyncedWithServer(true, true);
    if (inLevel) {
        // The other profile's chapter can only be offered at the main menu, so the level is left first.
        ui::AppMenu::Main().sceneMenu->QuitToMainMenu({this, [this] {
                                                           profile_.sceneData =
                                                               model::SceneData(model::SceneData::MainMenuSceneId);
                                                           RestoreChapter();
                                                       }});
    }
    GameRegister::Get<ui::GuiInstructorController>().FinishTutorial();
    if (auto* battlePass = GameRegister::Find<controllers::BattlePassController>()) battlePass->RefreshBattlePassInfo();
    if (!inLevel) RestoreChapter();
}

// The profile keeps its last run after the player has come back, so the menu's absence tells that a level runs.
bool SignInController::IsInLevel() const {
    return !profile_.sceneData.AtMainMenu() && !ui::AppMenu::Main().IsShowed();
}

void SignInController::RestoreChapter() {
    ui::AppMenu::Main().campaignMenu->RestoreChapterOnReinstall(true);
}

void SignInController::Continue() {
    if (Action callback = std::move(onCredentialsChangedCallback_)) callback();
}

}  // namespace zarn::app
