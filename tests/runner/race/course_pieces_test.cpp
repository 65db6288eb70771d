/*
 * Tests two parts a course is built from: a chain that shows its objects one after another, and
 * the grid that places runners at the start. The chain is observed from outside, by sampling which
 * object is active while simulated time runs, and the samples are reduced to the sequence of
 * changes. A chain's fields are set after Chain builds it and before the first frame, when it
 * takes up its starting state.
 */
#include <gmock/gmock.h>

#include "engine/character/scene_controller.h"
#include "engine/core/format.h"
#include "runner/race/object_chain_switcher.h"
#include "runner/race/spawn_settings.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using ::testing::ElementsAreArray;

class CoursePiecesTest : public FoundationFixture {
protected:
    // The chains move only while the scene is being simulated, so the simulation is started before
    // any of them exists.
    CoursePiecesTest() { GameObject::Create("Race").Add<SceneController>().StartAutoSimulation(); }

    /// The index of the one object that shows, or -1.
    static int ShownNow(const ObjectChainSwitcher& chain) {
        // Goes through all objects even after finding an active one, so that a second one showing
        // at the same time is reported.
        int shown = -1;
        for (int i = 0; i < std::ssize(chain.objs); ++i) {
            if (!chain.objs[i]->IsActive()) continue;
            EXPECT_EQ(shown, -1) << "two objects show at once";
            shown = i;
        }
        return shown;
    }

    /// What the chains show, each time that changes, over so many seconds.
    std::vector<std::vector<int>> Shown(const std::vector<const ObjectChainSwitcher*>& chains, double seconds) {
        // Samples ten times a second and keeps only changes: -1, -1, 0, 0, 1 becomes {-1, 0, 1}.
        // How long a state lasted is therefore visible only through how many others fit into the
        // window.
        std::vector<std::vector<int>> shown(chains.size());
        for (double t = 0; t < seconds; t += 0.1) {
            for (size_t i = 0; i < chains.size(); ++i) {
                const int now = ShownNow(*chains[i]);
                if (shown[i].empty() || shown[i].back() != now) shown[i].push_back(now);
            }
            RunFor(0.1);
        }
        return shown;
    }

    // One second a step is long against the sampling interval, so no step is missed. The objects
    // are left active; darkening them is up to the chain.
    ObjectChainSwitcher& Chain(int objects) {
        GameObject& platform = GameObject::Create("Lights");
        auto& chain = platform.Add<ObjectChainSwitcher>();
        for (int i = 0; i < objects; ++i) chain.objs.emplace_back(platform.AddChild(Format("Light{0}", i)));
        chain.cycleDuration = 1;
        return chain;
    }
};

TEST_F(CoursePiecesTest, AChainLightsItsObjectsInTurnWithNoneBetweenChains) {
    struct Case {
        const char* name;
        int direction;
        bool invert;
        int countCycles;
        std::vector<int> shown;
    };
    for (const auto& [name, direction, invert, countCycles, shown] : {
             // The window of 7.5 seconds holds seven one-second steps, so the forward chain shows
             // eight states, counting the dark one it begins with.
             Case{"forward", 1, false, -1, {-1, 0, 1, 2, -1, 0, 1, 2}},
             Case{"to and fro", 1, true, -1, {-1, 0, 1, 2, -1, 2, 1, 0}},
             // Backwards, each chain starts one short of the last object.
             Case{"backward", -1, false, -1, {-1, 1, 0, -1, 1, 0, -1}},
             Case{"five steps", 1, true, 5, {-1, 0, 1, 2, -1, 2}},
         }) {
        SCOPED_TRACE(name);
        ObjectChainSwitcher& chain = Chain(3);
        chain.direction = direction;
        chain.invertDirectionAtTheEndChain = invert;
        chain.countCycles = countCycles;
        RunFrames(1);
        EXPECT_THAT(Shown({&chain}, 7.5)[0], ElementsAreArray(shown));
        // The chain goes with its node, and a frame passes before the next case builds its own, so
        // the reference must not be used after this.
        chain.Node().Destroy();
        RunFrames(1);
    }
}

TEST_F(CoursePiecesTest, AChainStartsAtItsChosenObjectOrNotAtAll) {
    ObjectChainSwitcher& chosen = Chain(4);
    // A chosen object is lit from the start, without the dark step that begins the other chains.
    chosen.selectedNum = 2;
    ObjectChainSwitcher& pausing = Chain(2);
    pausing.waitAtTheEndChain = true;
    pausing.waitEndChainDuration = 2;
    ObjectChainSwitcher& broken = Chain(2);
    broken.direction = 0;
    RunFrames(1);
    // The broken chain is left out on purpose: both its objects stay active, which ShownNow would
    // report as a failure.
    const std::vector<std::vector<int>> shown = Shown({&chosen, &pausing}, 6.5);
    EXPECT_THAT(shown[0], ElementsAreArray({2, 3, -1, 0, 1, 2, 3}));
    // The pause after a chain keeps every object dark for two more seconds.
    EXPECT_THAT(shown[1], ElementsAreArray({-1, 0, 1, -1, 0}));
    // A chain that can't step is left as the course was built.
    EXPECT_TRUE(broken.objs[0]->IsActive() && broken.objs[1]->IsActive());
    EXPECT_EQ(broken.selectedNum, -1);
    EXPECT_THAT(console.TakeErrors(), ElementsAreArray({"ObjectChainSwitcher: direction (0) must be not zero!"}));
}

TEST_F(CoursePiecesTest, TheStartGridFillsRowsAlongXFromItsSmallestCorner) {
    GameObject& grid = GameObject::Create("Grid");
    // Placed off the origin and turned by 90 degrees, so that a grid that forgot its position or
    // turned its rows would give other offsets.
    grid.SetPosition({10, 2, 20});
    grid.SetRotation(Euler({0, 90, 0}));
    auto& spawn = grid.Add<BoxSpawnSettings>();
    EXPECT_EQ(spawn.SpawnCols(), 6);
    GameObject& runner = GameObject::Create("Runner");
    struct Case {
        int index;
        Vector3 offset;
    };
    // Places are 1.2 apart, with six to a row. Index 7 is column 1 of row 1: x = -3 + 1.2 = -1.8
    // and z = -2.4 + 1.2 = -1.2. Index 5 ends the first row, and index 29 is column 5 of row 4,
    // the opposite corner.
    for (const auto& [index, offset] :
         {Case{0, {-3, 0, -2.4f}}, Case{7, {-1.8f, 0, -1.2f}}, Case{29, {3, 0, 2.4f}}, Case{5, {3, 0, -2.4f}}}) {
        SCOPED_TRACE(index);
        spawn.SetSpawnPositionAndRotation(runner, index);
        const Vector3 at = runner.Position() - Vector3(10, 2, 20);
        EXPECT_NEAR(at.x, offset.x, 1e-5f);
        EXPECT_EQ(at.y, offset.y);
        EXPECT_NEAR(at.z, offset.z, 1e-5f);
        // The grid keeps to the world's axes however its point is turned, and the runners face its way.
        EXPECT_NEAR(glm::dot(runner.Forward(), grid.Forward()), 1, 1e-5f);
    }
}

}  // namespace
}  // namespace zarn::test
