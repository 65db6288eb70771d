#include "content/figures/skins.h"
#include "content/race/course.h"
#include "content/race/race_scene.h"
#include "foundation/game_register.h"
#include "runner/autopilot/trial_run.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;

/// Longer than the slowest course takes with a fall or two.
constexpr float kLongestRace = 120;
constexpr int kPlayerStartIndex = 8;
/// The first round's: the player must beat the slower rivals on a race course, and outlast them all in survival.
constexpr int kQualificationCount = 8;

class EveryCourseTest : public ConfigFixture, public testing::WithParamInterface<std::string> {
protected:
    EveryCourseTest() {
        content::RegisterSkins();
        content::RegisterRaceScenes();
    }
};

// Each course is driven through the pad by the autopilot, as a player would, and recorded by the real recorder, against
// the rivals that ship with it.
TEST_P(EveryCourseTest, TheAutopilotFinishesTheCourseWithARunThatCanBeSent) {
    const std::vector<RunRecordPtr> rivals = TrialRun::ShippedRivals(GetParam());
    ASSERT_EQ(rivals.size(), 11u);
    TrialRun trial({.scene = GetParam(),
                    .skill = AutopilotSkill{},
                    .startIndex = kPlayerStartIndex,
                    .rivals = rivals,
                    .qualificationCount = kQualificationCount});
    ASSERT_TRUE(trial.Play(kLongestRace)) << "the race never ended";
    ASSERT_TRUE(trial.GetResult()->isVictory) << "the autopilot did not qualify";
    const RunRecordPtr run = GameRegister::Get<RaceLevelRunner>().GetRecord();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->Meta.finished);
    EXPECT_EQ(run->Meta.startIndex, kPlayerStartIndex);
    // A run with a restore too far back cannot be encoded, and so could never become anyone's rival.
    const RunRecordPtr sent = UnpackRecord(PackRecord(*run));
    EXPECT_FLOAT_EQ(sent->Meta.totalTime, run->Meta.totalTime);
}

INSTANTIATE_TEST_SUITE_P(Courses, EveryCourseTest, testing::ValuesIn(content::Course::Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zarn::test
