#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/touch_controls.h"
#include "scene/controls/controls.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/terrain_baker.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using battle::TerrainBaker;

class LiveScenePiecesTest : public LiveLevelFixture {
protected:
    /// The level's scenery renderers that stand still, and those that move, with whether each shows on its own.
    struct Scenery {
        int still = 0, stillShown = 0, moving = 0, movingShown = 0;
    };
    static Scenery CountScenery() {
        Scenery scenery;
        const GameObject& surface = *battle::SceneObjects::Current().levelRoot->FindChild("NavMeshSurface");
        for (const MeshRenderer* renderer : surface.FindAllInChildren<MeshRenderer>()) {
            const bool still = TerrainBaker::KeepsStill(renderer->Node());
            (still ? scenery.still : scenery.moving) += 1;
            (still ? scenery.stillShown : scenery.movingShown) += renderer->IsEnabled();
        }
        return scenery;
    }
};

// Each level's still scenery goes into the merged meshes, and what moves keeps its own renderer; pooled pieces that
// come back in the next level are merged again rather than left unseen.
TEST_F(LiveScenePiecesTest, EachLevelsStillSceneryIsMergedAndWhatMovesShowsOnItsOwn) {
    const GameObject& baked = Scene::FindComponent<TerrainBaker>()->Node();
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage);
        const Scenery scenery = CountScenery();
        EXPECT_EQ(scenery.stillShown, 0);
        EXPECT_EQ(scenery.movingShown, scenery.moving);
        const auto merged = baked.FindAllInChildren<ModelRenderer>();
        EXPECT_EQ(merged.empty(), scenery.still == 0);
        EXPECT_TRUE(std::ranges::all_of(merged, [](auto* renderer) { return renderer->IsEnabled(); }));
        if (stage == 0) WinThisStage();
    }
}

// Holding the stick shows the arrow on its ring, turned where the hero goes; letting go fades it out.
TEST_F(LiveScenePiecesTest, TheStickShowsWhereItPointsWhileItIsHeld) {
    const auto& route = *Scene::FindComponent<battle::JoystickRoutePointer>(Inactive::Include);
    Image& arrow = *route.pointer;
    float shown = 0;
    battle::GuiControls::FindStick()->updated.Subscribe(
        arrow, [&](float, float, StickPhase) { shown = std::max(shown, arrow.Alpha()); });
    struct Case {
        float dx, dy, turn;  ///< Degrees about the screen's normal, from the picture's up-right.
    };
    for (const Case& drag : {Case{150, 0, -45}, Case{0, 150, 45}}) {
        shown = 0;
        HoldStick({drag.dx, drag.dy});
        driver.RunFrame();
        EXPECT_GT(shown, 0.9f);
        const float turn = EulerAngles(arrow.Node().LocalRotation()).z;
        EXPECT_NEAR(std::remainder(turn - drag.turn, 360.f), 0, 3) << drag.dx << ", " << drag.dy;
        driver.RunFor(0.5);
        EXPECT_EQ(arrow.Alpha(), 0);
    }
}

// Placed sounds are heard from where the hero stands, wherever it goes.
TEST_F(LiveScenePiecesTest, SoundsAreHeardFromTheHero) {
    for (const Vector3& step : {Vector3(0), Vector3(2, 0, 3)}) {
        Player().SetPosition(Player().Position() + step);
        driver.RunFrame();
        const auto listener = AudioListener::Position();
        ASSERT_TRUE(listener);
        EXPECT_NEAR(glm::distance(*listener, Player().Position()), 0, 1e-4f);
    }
}

}  // namespace
}  // namespace zarn::test
