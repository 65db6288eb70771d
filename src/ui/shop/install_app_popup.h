#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class View;

/// Where one of our other games is sold, and what installing it pays.
struct InstallAppRecord {
    std::string Url;
    std::string Payment;

    std::string ToString() const { return "(" + Url + ", " + Payment + ")"; }
};

/// Pays once for installing one of our other games, for those that the server still offers.
class InstallAppsRewardService : public Object {
public:
    static constexpr std::array kAppNames{"Draskelo", "Tazzlewood", "Ossmire", "Glimbar"};

    /// Throws for a name that is not one of ours.
    static InstallAppRecord RecordOf(std::string_view appName);
    /// The first app, in the pages' order, that the server offers a reward for.
    std::optional<std::string> OfferedApp() const;

    /// By the app's name in lower case.
    void InitAppsReward(const OrderedMap<std::string, bool>& installAppsReward);
    void ShowInstallAppRewardPopup(const std::string& appName);
    void InstallApplication(const std::string& appName);

private:
    std::optional<OrderedMap<std::string, bool>> installAppsReward_;
};

/// Tells of one of our other games, and opens its store page.
class InstallAppPopup final : public SheetWindow {
public:
    static View Layout();

    void Show(const std::string& appName, Action onCloseAction);
    void Hide();
    void HideWithoutAction();
    void InstallClick();

    Ref<Text> description;
    Ref<Text> rewardAmount;
    std::vector<Ref<GameObject>> images;

private:
    std::string appName_;
    Action onCloseAction_;
};

/// On the campaign and runner pages, one for each of our games; only the first that pays shows.
class InstallAppRewardButton final : public Component {
public:
    static View Layout(std::string appName);
    /// One for each of our games, in the pages' order, in one place.
    static View Group();
    /// Hides every button, then shows the first on each page whose game still pays.
    static void RefreshAll();
    void SetVisible(bool value);
};

}  // namespace zarn::ui
