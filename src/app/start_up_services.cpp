/*
 * Fills the game registry at start-up, in two steps. RegisterFactories runs first and records how
 * the player profile, the network connections and the A/B tests are to be made. OnCreated then
 * builds the core services one after another and links the end of the tutorial to the statistics.
 * OnStarted comes last and hangs the camera's pan target under this component's node, so the
 * target lives as long as the node does.
 */
#include "app/start_up_services.h"

#include "app/ab_test_service.h"
#include "config/resources/resource_manager.h"
#include "controllers/fuse_equipment_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/tick_engine.h"
#include "model/profile/currency_register.h"
#include "model/profile/user_profile.h"
#include "net/connection/connection_factories.h"
#include "net/connection/main_connection.h"
#include "net/monitor/ping_controller.h"
#include "protocol/command_table.h"
#include "scene/controls/target_marker.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "services/analytics/statistic_event_service.h"
#include "ui/core/app_menu.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/intro.h"
#include "ui/core/loading_popup.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"
#include "ui/menus/gui_instructor_controller.h"

namespace zarn::app {
namespace {

// Must match the object's name in the scene; OnStarted skips a target it can't find without
// reporting it.
constexpr const char* kPanTargetName = "PC2DPanTarget";

}  // namespace

// The A/B test factory spells out its return type because a lambda that does nothing but throw
// would be deduced to return void.
void StartUpServices::RegisterFactories() {
    GameRegister::AddFactory<model::UserProfile>([] { return controllers::UserProfileDao::CreateProfile(); });
    net::AddConnectionFactories(protocol::DraskModuleContext::INSTANCE);
    // The A/B tests register themselves when the first scene starts them; asking before that is a wiring fault.
    GameRegister::AddFactory<ABTestService>([]() -> ABTestService& { throw Error("ABTestService is not registered"); });
}

void StartUpServices::OnCreated() {
    // OnStarted relies on this: the pan target is kept only because it becomes a child of this
    // node.
    Node().KeepAcrossScenes();
    GameRegister::Build<ServerTimeSynchronization>();
    GameRegister::Build<model::CurrencyRegister>();
    GameRegister::Build<ui::Intro>();
    GameRegister::Build<ui::PopupMessage>();
    GameRegister::Build<TickEngine>();
    GameRegister::Build<ui::MessageBox>();
    GameRegister::Build<ui::LoadingPopup>();
    GameRegister::Build<config::ResourceManager>();
    GameRegister::Build<controllers::ChapterRunDao>();
    GameRegister::Build<controllers::UserProfileDao>();
    GameRegister::Build<controllers::SavePointDao>();
    // Stays below UserProfileDao, since the factory registered for the profile calls that class's
    // CreateProfile.
    GameRegister::Build<model::UserProfile>();
    GameRegister::Build<net::MainConnection>();
    GameRegister::Build<ui::AppMenu>();
    GameRegister::Build<ui::DisplayWindowManager>();
    GameRegister::Build<battle::SceneObjects>();
    GameRegister::Build<battle::GameContext>();
    GameRegister::Build<controllers::FuseEquipmentController>();
    GameRegister::Build<controllers::ProductReceivingService>();
    GameRegister::Build<battle::TargetMarker>();
    // The callback holds this reference rather than a copy, so the statistics service must still
    // exist when the tutorial is completed.
    auto& statistics = GameRegister::Get<services::StatisticEventService>();
    GameRegister::Get<ui::GuiInstructorController>().SubscribeGuiTutorialComplete(
        {statistics, [&statistics] { statistics.OnTutorialCompleted(); }});
    GameRegister::Build<net::PingController>();
}

void StartUpServices::OnStarted() {
    if (GameObject* target = Scene::Find(kPanTargetName)) target->SetParent(&Node(), Keep::World);
}

}  // namespace zarn::app
