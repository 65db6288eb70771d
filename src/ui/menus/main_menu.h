#pragma once

#include "controllers/roles/main_menu_view.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace zarn::ui {

class IntroBehaviour;
class LoadingScreen;
class MessageBoxBehaviour;
class NetworkIndicator;
class PopupMessageBehaviour;
class View;

/// The pages of the main menu, in the order of the carousel and the bottom bar.
enum class MainMenuScreenIndex { BANK = 0, EQUIPMENTS = 1, RUNNER = 2, CAMPAIGN = 3, TALENTS = 4, TOP = 5 };

/// The screen between games. It owns every menu window, and start-up hands its shared views to the services.
class MainMenu final : public Component, public controllers::IMainMenuView {
public:
    /// The whole menu on its own canvas, with the windows that cover it.
    static View Layout();

    void Init();

    void UpdateAllParameters(bool coins, bool credits) override;
    void UpdateEquipmentTab() override {}
    void UpdatePlayTabs() override;
    void SetTimeRewardMark(bool /*visible*/) override {}
    void SetLetterButtons(bool /*visible*/, int /*unreadCount*/) override {}

    bool IsShowed() const;

    // Shared views that start-up gives to services.
    Ref<LoadingScreen> loadingScreen;
    Ref<IntroBehaviour> intro;
    Ref<PopupMessageBehaviour> popupMessage;
    Ref<NetworkIndicator> networkIndicator;
    Ref<MessageBoxBehaviour> msgBox;
    Ref<GameObject> loadingPopup;

    Event<MainMenuScreenIndex> OnScreenChanged;
};

}  // namespace zarn::ui
