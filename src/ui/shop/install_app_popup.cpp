/*
 * Offers a reward for installing one of a fixed set of other games and pays it out. InitAppsReward
 * stores which games the server offers; the page buttons, the popup and the payment all work from
 * that map and from RecordOf. A click on a button opens the popup, whose install button opens the
 * store page and asks for the product straight away. When the answer arrives, all offers are
 * cleared, the buttons are refreshed and the awards are shown.
 */
#include "ui/shop/install_app_popup.h"

#include "config/resources/payment_resource.h"
#include "controllers/product_prices.h"
#include "controllers/product_receiving_service.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "services/analytics/statistic_events_utils.h"
#include "services/settings/service_settings.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

// Offer keys and payment names use the lower-case form, while node names, sprites and store
// addresses use the name as written in kAppNames.
std::string Lowered(std::string_view appName) {
    return ToLower(appName);
}

}  // namespace

// For "Draskelo" the payment is "install.draskelo.reward.1". A game without an address in the
// settings gets an empty Url, and InstallApplication then opens no page.
InstallAppRecord InstallAppsRewardService::RecordOf(std::string_view appName) {
    if (std::ranges::find(kAppNames, appName) == kAppNames.end())
        throw Error("There is no app of ours called " + std::string(appName));
    const auto& urls = services::ServiceSettings::Current().otherAppsUrls;
    const auto url = urls.find(std::string(appName));
    return {.Url = url != urls.end() ? url->second : std::string(),
            .Payment = "install." + Lowered(appName) + ".reward.1"};
}

// The order of kAppNames decides, not that of the server's map: if Ossmire and Tazzlewood are both
// offered, Tazzlewood is returned. Before InitAppsReward has run there is no offer at all.
std::optional<std::string> InstallAppsRewardService::OfferedApp() const {
    if (!installAppsReward_) return std::nullopt;
    for (const char* app : kAppNames) {
        const auto found = installAppsReward_->find(Lowered(app));
        if (found != installAppsReward_->end() && found->second) return app;
    }
    return std::nullopt;
}

void InstallAppsRewardService::InitAppsReward(const OrderedMap<std::string, bool>& installAppsReward) {
    // Replaces the earlier offers as a whole. It must come before RefreshAll, which reads them
    // back through OfferedApp.
    installAppsReward_ = installAppsReward;
    std::string text;
    for (const auto& [app, offered] : installAppsReward)
        text += (text.empty() ? "" : ", ") + app + ": " + ToText(offered);
    Console::Log("InstallAppsRewardService InitAppsReward : {" + text + "}");
    InstallAppRewardButton::RefreshAll();
}

void InstallAppsRewardService::ShowInstallAppRewardPopup(const std::string& appName) {
    if (InstallAppPopup* popup = AppMenu::Main().installAppPopup.Get()) popup->Show(appName, {});
}

void InstallAppsRewardService::InstallApplication(const std::string& appName) {
    const InstallAppRecord record = RecordOf(appName);
    if (!record.Url.empty()) Application::OpenUrl(record.Url);
    // The offers change only in the success callback. On an error they stay as they are, so the
    // button remains and the player can try again.
    GameRegister::Get<controllers::ProductReceivingService>().ReceiveProduct(
        record.Payment, protocol::WithdrawKindEnum::FREE,
        {Owner::Forever(),
         [this](const protocol::PurchaseResponse& answer, const config::PaymentResource&) {
             // One reward is all that installing our games pays, until the server says otherwise.
             if (installAppsReward_) {
                 for (const char* app : kAppNames) (*installAppsReward_)[Lowered(app)] = false;
             }
             // Runs after the offers are set to false, or the buttons would still find one and
             // stay visible.
             InstallAppRewardButton::RefreshAll();
             AppMenu::Main().rewardingPopup->Show(answer.awards, "Rewards", true, {}, true);
             services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(answer.awards);
         }},
        {Owner::Forever(), [](net::ErrorEnum error) { BankMessage::ShowError(error); }});
}

// The popup.

void InstallAppPopup::Show(const std::string& appName, Action onCloseAction) {
    description->SetText(ReplaceAll(Localization::Translate("AlsoOurGame"), "{appName}", appName));
    // Layout names each picture after its game, so exactly the matching one is switched on and the
    // one from an earlier Show goes off.
    for (const Ref<GameObject>& image : images) image->SetActive(image->Name() == appName);
    // The amount comes from the product's own parameters, so a value of 50 reads "+50". Without
    // such a product the label is left blank.
    const auto* product = controllers::ProductPrices::FindProduct(InstallAppsRewardService::RecordOf(appName).Payment);
    rewardAmount->SetLiteralText(
        product ? "+" + std::to_string(config::PaymentResource::ExtractIntValue(product->paymentParams))
                : std::string());
    onCloseAction_ = std::move(onCloseAction);
    appName_ = appName;
    OpenPopup();
}

void InstallAppPopup::HideWithoutAction() {
    ClosePopup();
}

void InstallAppPopup::Hide() {
    HideWithoutAction();
    // The action is moved to a local before it runs, so it may call Show again and store a new
    // action without replacing the one being run.
    if (Action action = std::move(onCloseAction_)) action();
}

// Hide comes first, so the close action runs before the store page opens. The exchange hands the
// name over and leaves appName_ empty until the next Show.
void InstallAppPopup::InstallClick() {
    Hide();
    GameRegister::Get<InstallAppsRewardService>().InstallApplication(std::exchange(appName_, {}));
}

// The pages' buttons.

void InstallAppRewardButton::RefreshAll() {
    const std::optional<std::string> offered = GameRegister::Get<InstallAppsRewardService>().OfferedApp();
    // A button is matched by its node's name, which must therefore equal an entry of kAppNames.
    // Inactive pages are searched too, and with no offer every button is hidden.
    for (InstallAppRewardButton* button : Scene::FindAllComponents<InstallAppRewardButton>(Inactive::Include))
        button->SetVisible(offered && button->Node().Name() == *offered);
}

// Switches the children and leaves the button's own node active.
void InstallAppRewardButton::SetVisible(bool value) {
    for (GameObject* child : Node().Children()) child->SetActive(value);
}

}  // namespace zarn::ui
