#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace zarn::inline engine {
class Light;
}

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::protocol {
struct CheckInResponse;
}

namespace zarn::ui {
class MainMenu;
}

namespace zarn::app {

class ABTestService;
class PostInitializeService;

/// Starts the game: what needs no server when it is enabled, the initial check-in when it starts, and sign-in and
/// the tutorial once the server has answered. It also hands the back key to the window manager.
class ApplicationManager final : public Component {
public:
    bool IsInitialized() const { return initialized_; }
    /// Hides the splash and starts the tutorial if this player needs it. Also the end of a changed sign-in.
    void LaunchTutorialIfNeededAfterSync();

    // Set by the scene.
    Ref<ui::MainMenu> mainMenu;
    Ref<Light> menuCharacterLight;
    Ref<ABTestService> abTestService;
    /// The containers of a level's floating numbers.
    Ref<ObjectPool> damageContainersPool;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void Update() override;

    void LoadResources();
    void RestoreSettings();
    void LoadTables();
    void BindViews();
    void AddTickables();
    void InitControllers();
    void OnInitialCheckIn(const protocol::CheckInResponse& response);
    void SignIn();
    Routine WaitBeforeLaunchTutorial();
    void RequestAdvertisingIdentifier();
    void LogStep(std::string_view step) const;

    bool initialized_ = false;
    /// On the engine's real-time clock, which a script can drive.
    double checkInRequestTime_ = 0;
};

}  // namespace zarn::app
