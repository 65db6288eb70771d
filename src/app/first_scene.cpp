#include "app/first_scene.h"

#include "app/ab_test_service.h"
#include "app/application_manager.h"
#include "app/start_up_services.h"
#include "config/resources/data_provider.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "scene/runner/scene_loader.h"
#include "ui/battle/damage_notifier.h"
#include "ui/battle/race_screens.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/kit.h"
#include "ui/core/view.h"
#include "ui/menus/main_menu.h"

namespace zarn::app {
namespace {

/// Over the menus and the levels' own canvases.
constexpr int kSharedCanvasOrder = 100;
constexpr float kDamageTextSize = 52;

/// What a level's floating numbers are made of: a container for each creature that is hit, with a pool of its texts.
Template DamageContainerTemplate() {
    const Template text("DamageText", [](GameObject& object) {
        Widget::Of(object).SetSize({320, 80});
        // Bold, so that a number reads at a glance against any floor.
        TextStyle style = ui::kit::OutlinedStyle(kDamageTextSize);
        style.bold = true;
        object.Add<Text>("", style);
    });
    return {"DamageContainer", [text](GameObject& container) {
                Widget::Of(container).AddChild("Texts");
                container.Add<ObjectPool>(text);
                container.Add<ui::DamageContainerBehaviour>();
            }};
}

void BuildFirstScene() {
    GameRegister::Self().Node().Add<StartUpServices>();
    config::DataProvider::Instance();

    Canvas& canvas = Canvas::Create("MenuCanvas");
    canvas.Node().KeepAcrossScenes();
    // The level's windows go first: the main menu hides while a level runs, and the shared views cover both.
    ui::SceneMenu& sceneMenu = ui::SceneMenu::Layout().Build(&canvas.Node()).Node().Get<ui::SceneMenu>();
    ui::MainMenu& menu = ui::MainMenu::Layout().Build(&canvas.Node()).Node().Get<ui::MainMenu>();
    Canvas& shared = Canvas::Create("SharedCanvas", kSharedCanvasOrder);
    shared.Node().KeepAcrossScenes();
    ui::MainMenu::SharedLayout(menu).Build(&shared.Node());
    menu.sceneMenu = sceneMenu;
    ui::BindRaceRoles();

    GameObject& tests = GameObject::Create("ABTestService");
    tests.KeepAcrossScenes();
    auto& abTestService = tests.Add<ABTestService>();
    GameObject::Create("InitialHeroSelection", &tests).Add<InitialHeroSelectionComponent>();
    GameObject::Create("StartModePriority", &tests).Add<StartModePriorityComponent>();

    // Its fields are filled before it is enabled, as a scene file would have them.
    GameObject& host = GameObject::Create("ApplicationManager");
    host.KeepAcrossScenes();
    host.SetActive(false);
    auto& manager = host.Add<ApplicationManager>();
    manager.mainMenu = menu;
    manager.damageContainersPool =
        GameObject::Create("DamageContainers", &host).Add<ObjectPool>(DamageContainerTemplate());
    manager.abTestService = abTestService;
    host.SetActive(true);
}

}  // namespace

void RegisterFirstScene() {
    SceneManager::Register(kFirstSceneName, BuildFirstScene);
    // The menus outlive every scene, so the one that a level returns to holds only what lifts the loading screen.
    SceneManager::Register(battle::SceneLoader::MainMenuSceneName,
                           [] { GameObject::Create("Home").Add<battle::OnSceneLoaded>(); });
}

}  // namespace zarn::app
