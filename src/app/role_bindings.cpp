#include "app/role_bindings.h"

#include "app/post_initialize_service.h"
#include "config/combat/chapter_components.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/chapter_roles.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "foundation/game_register.h"
#include "foundation/layout/chapter_battle_status.h"
#include "foundation/logging/debug_utils.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "model/skills/active_skill.h"
#include "net/command/service_messages.h"
#include "net/connection/connection_identity.h"
#include "net/connection/main_connection.h"
#include "runner/episodes/level_sequences.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/pickup_maker.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/game_context.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/loading_popup.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/settings_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::app {
namespace {

/// The purchase layer's messages, as the controllers ask for them.
class BankMessages final : public Object, public controllers::IBankMessages {
public:
    void ShowError(net::ErrorEnum code, const std::string& details, Callback<void(const std::string&)> log,
                   std::string_view unknownErrorNameKey, bool forceShowNetworkError) override {
        ui::BankMessage::ShowError(
            code, details,
            [log](const std::string& text) {
                if (log) log(text);
            },
            unknownErrorNameKey, forceShowNetworkError);
    }
    void ShowNotEnoughPopup(protocol::WithdrawKindEnum kind) override { ui::BankMessage::ShowNotEnoughPopup(kind); }
    void ShowNetworkNotReachablePopup() override { ui::BankMessage::ShowNetworkNotReachablePopup(); }
};

/// Resumes a saved chapter from the campaign page.
class ChapterLauncher final : public Object, public controllers::IChapterLauncher {
public:
    void LoadSavedChapter(int16_t sceneId, Action onLoaded) override {
        ui::AppMenu::Main().campaignMenu->LoadChapter(sceneId, {.resumeFromSavePoint = true}, std::move(onLoaded));
    }
};

/// The live hero of the chapter being played, whose hit points and charge the save point follows.
class RunningChapter final : public Object, public controllers::IRunningChapter {
public:
    std::optional<int> HeroHp() override {
        const battle::Hero* hero = LiveHero();
        return hero ? std::optional(hero->hp.value) : std::nullopt;
    }
    std::optional<int> HeroCharge() override {
        const battle::Hero* hero = LiveHero();
        return hero && hero->activeSkill ? std::optional(hero->activeSkill->GetCharge()) : std::nullopt;
    }
    void AddLootOnTheWay(model::SceneData& run) override {
        if (!GameRegister::Get<model::UserProfile>().sceneData.AtDraskelMode()) return;
        if (const auto& maker = battle::GameContext::Current().maker) maker->Pickups().AddNotYetConsumed(run);
    }
    void ResumeFromSavePoint() override {
        GameRegister::Get<battle::AdventureLevelUpController>().ResumeFromSavePoint();
        GameRegister::Get<battle::AdventureAbilitiesController>().ResumeFromSavePoint();
    }

private:
    /// Between the stages of a chapter, the hero of the stage left; none outside a chapter.
    static const battle::Hero* LiveHero() {
        if (!GameRegister::Get<model::UserProfile>().sceneData.AtDraskelMode()) return nullptr;
        return battle::GameContext::Current().playerHero.get();
    }
};

/// Bug reports travel on the main connection like any request, but quietly: no spinner and no toast for a report
/// that the player never asked to send.
class BugReportSender final : public Object, public IBugReportSender {
public:
    void SendBugReport(const std::string& subject, const std::string& body) override {
        net::BugReport report;
        report.subject = subject;
        report.body = body;
        report.sentFromBackground = true;
        GameRegister::Get<net::MainConnection>().SendMessage(std::make_shared<net::BugReport>(std::move(report)));
    }
};

/// Who was playing, for a bug report. It only looks at what start-up has already made, since a report may come from
/// a failure of start-up itself.
class PlayerFactsSource final : public Object, public IPlayerFactsSource {
public:
    PlayerFacts GetPlayerFacts() override {
        PlayerFacts facts;
        facts.deviceModel = Device::Model();
        if (auto* identity = GameRegister::Find<net::IConnectionIdentity>()) {
            facts.platformId = identity->GetPlatformId();
            facts.login = identity->GetLogin();
        }
        if (const auto* profile = GameRegister::Find<model::UserProfile>()) {
            const model::SceneData& scene = profile->sceneData;
            facts.profileId = profile->id;
            facts.atMainMenu = scene.AtMainMenu();
            facts.sceneId = scene.sceneId;
            facts.stageProgress = scene.stageProgress;
        }
        return facts;
    }
};

/// The screen may turn the canvas only outside a chapter's fight.
class ChapterBattleStatus final : public Object, public IChapterBattleStatus {
public:
    bool IsInChapterBattle() const override {
        const auto* profile = GameRegister::Find<model::UserProfile>();
        return profile && profile->sceneData.AtDraskelMode();
    }
};

/// Shows what the server has given in the main menu's reward popup.
class RewardPresenter final : public Object, public controllers::IRewardPresenter {
public:
    void ShowRewards(const protocol::Awards& awards) override {
        // The counters of the top bar count up to the new balances as the popup closes.
        ui::AppMenu::Main().rewardingPopup->Show(awards, "Rewards", true, {}, true);
    }
    void ShowLevelUp(const std::vector<int32_t>& levels, const protocol::Awards& awards, bool closeByTap,
                     bool showTweensOnClose) override {
        ui::LevelUpPopup& popup = *GameRegister::Get<ui::AppMenu>().lvlUpPopup;
        popup.SetRewardedLevels(levels);
        popup.Show(awards, "Rewards", closeByTap, {}, showTweensOnClose);
    }
    void RefreshLevelUpButtons() override {
        if (const Ref<ui::LevelUpPopup>& popup = GameRegister::Get<ui::AppMenu>().lvlUpPopup; popup && popup->IsOpen())
            popup->RefreshButtons(false);
    }
    void ShowTimeRewardPopup() override { ui::AppMenu::Main().timeRewardPopup->Show(); }
};

/// Where the menus send a player who is short of money.
class ShopNavigation final : public Object, public controllers::IShopNavigation {
public:
    void GoToCrystals() override {
        ui::AppMenu::Main().GoToScreen(ui::MainMenuScreenIndex::BANK, false, false);
        if (ui::BankMenu* bank = ui::AppMenu::Main().bankMenu.Get()) bank->ScrollToCrystals();
    }
    void GoToCoins() override {
        ui::AppMenu::Main().GoToScreen(ui::MainMenuScreenIndex::BANK, false, false);
        if (ui::BankMenu* bank = ui::AppMenu::Main().bankMenu.Get()) bank->ScrollToCoins();
    }
    void GoToRunes() override {
        ui::AppMenu::Main().GoToScreen(ui::MainMenuScreenIndex::BANK, false, false);
        if (ui::BankMenu* bank = ui::AppMenu::Main().bankMenu.Get()) bank->ScrollToRunes();
    }
    void ShowEnergyPurchaseBox() override { ui::AppMenu::Main().energyPurchaseBox->Show(); }
    void ShowSimpleBank(Action onClose) override {
        if (ui::SimpleBankMenu* bank = ui::AppMenu::Main().simpleBankMenu.Get()) {
            bank->Show(std::move(onClose));
        } else if (onClose) {
            onClose();
        }
    }
};

}  // namespace

void BindRoles() {
    GameRegister::Bind<IBugReportSender, BugReportSender>();
    GameRegister::Bind<IPlayerFactsSource, PlayerFactsSource>();
    GameRegister::Bind<IChapterBattleStatus, ChapterBattleStatus>();
    GameRegister::Bind<net::IToasts, ui::PopupMessage>();
    GameRegister::Bind<net::IDialogs, ui::MessageBox>();
    GameRegister::Bind<net::ILoadingIndicator, ui::LoadingPopup>();
    GameRegister::Bind<controllers::ISyncListener, PostInitializeService>();
    GameRegister::Bind<controllers::IChapterLauncher, ChapterLauncher>();
    // A chapter lost for good ends as a match does, on the same result screen and the same way home.
    GameRegister::Bind<battle::IChapterRunEnd, runner::LevelFinishSequence>();
    // The save point asks for it only if it is there.
    GameRegister::Set<controllers::IRunningChapter>(GameRegister::Get<RunningChapter>());
    // Windows and races ask for these only if they are there, so they are made at once: a role made on its first
    // `Get` would be missing to a `Find` until then, and the bank would not open for the first short purchase.
    GameRegister::Set<controllers::IBankMessages>(GameRegister::Get<BankMessages>());
    GameRegister::Set<controllers::IRewardPresenter>(GameRegister::Get<RewardPresenter>());
    GameRegister::Set<controllers::IShopNavigation>(GameRegister::Get<ShopNavigation>());
    GameRegister::AddFactory<services::ISoundSwitches>(
        []() -> services::ISoundSwitches& { return *ui::AppMenu::Main().settingsMenu; });
    GameRegister::AddFactory<controllers::IMainMenuView>(
        []() -> controllers::IMainMenuView& { return ui::AppMenu::Main(); });
}

}  // namespace zarn::app
