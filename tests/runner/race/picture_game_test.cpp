/*
 * Plays a picture memory game in rounds: tiles get pictures, a screen names one, and tiles with
 * another picture are switched off until the next round. The game moves on by one tick a second,
 * so the tests advance it in whole seconds. A round takes fifteen ticks: five until the pictures
 * show, five more to the final phase, one to clear the tiles and four to bring them back. A game
 * is set up in full before the simulation starts.
 */
#include <gmock/gmock.h>

#include "engine/character/scene_controller.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "runner/race/skin_switcher.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using Phase = SkinSwitcherManager::Phase;

class PictureGameTest : public FoundationFixture {
protected:
    /// A field of six tiles and one screen, with two pictures.
    SkinSwitcherManager& Game(int seed) {
        GameObject& field = GameObject::Create("Field");
        auto& game = field.Add<SkinSwitcherManager>();
        // Child 0 becomes the screen and children 1 to 6 the tiles, so the game counts six.
        for (int i = 0; i < 7; ++i) {
            GameObject& tile = field.AddChild(Format("Tile{0}", i));
            tile.Add<MeshRenderer>();
            auto& switcher = tile.Add<SkinSwitcher>(tile.AddChild("Panel").Add<SpriteRenderer>());
            (i == 0 ? game.screens : game.switchers).emplace_back(switcher);
        }
        game.screenTexts.emplace_back(field.AddChild("Text").Add<TextRenderer>());
        // Materials and sprites go in pairs, so both lists need the same length.
        game.materials = {std::make_shared<Material>(), std::make_shared<Material>()};
        game.sprites = {"apple", "pear"};
        game.seed = seed;
        return game;
    }

    void Start() {
        controller.StartAutoSimulation();
        RunFrames(2);
        // Half-way between two ticks, so that each wait below takes exactly one.
        RunFor(0.5);
    }

    /// Which tiles are left, as a string of 1s and 0s.
    static std::string Standing(const SkinSwitcherManager& game) {
        std::string standing;
        for (const auto& tile : game.switchers) standing += tile->Node().IsActive() ? '1' : '0';
        return standing;
    }

    SceneController& controller = GameObject::Create("Race").Add<SceneController>();
};

TEST_F(PictureGameTest, ARoundCountsDownShowsThePicturesAndLeavesOnlyTheTilesOfTheOneNamed) {
    std::vector<std::string> runs;
    for (const int seed : {7, 7, 424242}) {
        SkinSwitcherManager& game = Game(seed);
        Start();
        const TextRenderer& text = *game.screenTexts[0];
        EXPECT_EQ(text.Text(), "Round #1 !");
        EXPECT_EQ(text.color.g, 1);
        std::string shown;
        for (int second = 1; second <= 4; ++second) {
            RunFor(1);
            shown += text.Text();
        }
        EXPECT_EQ(shown, "4321");
        EXPECT_EQ(text.color.r, 1) << "yellow";
        EXPECT_GT(text.color.g, 0.9f) << "yellow";

        RunFor(1);  // The tiles show their pictures.
        EXPECT_EQ(game.CurrentPhase(), Phase::Demo);
        std::string pictures;
        // First letters are enough to tell the two pictures apart: a field might read "apaapp".
        for (const auto& tile : game.switchers) pictures += tile->selectedSprite.substr(0, 1);
        RunFor(1);
        EXPECT_EQ(text.Text(), "4");
        EXPECT_EQ(text.color.g, 0) << "red";

        RunFor(4);  // The screen names a picture; the first tick of the last phase clears the rest away.
        EXPECT_EQ(game.CurrentPhase(), Phase::Final);
        EXPECT_EQ(game.screens[0]->selectedSprite, game.SelectedSprite());
        EXPECT_EQ(Standing(game), "111111");
        RunFor(1);
        std::string expected;
        // With tiles "apaapp" and "pear" named, this gives "010011".
        for (const char picture : pictures) expected += picture == game.SelectedSprite()[0] ? '1' : '0';
        EXPECT_EQ(Standing(game), expected);
        runs.push_back(pictures + game.SelectedSprite());

        RunFor(4);  // Everyone is back for the next round.
        EXPECT_EQ(game.CurrentPhase(), Phase::StartRound);
        EXPECT_EQ(Standing(game), "111111");
        EXPECT_EQ(text.Text(), "Round #2 !");
        // The old game goes before the next seed builds another field, and a frame runs to carry
        // that out. Neither game nor text may be used after it.
        game.Node().Destroy();
        RunFrames(1);
    }
    EXPECT_EQ(runs[0], runs[1]) << "a seed plays the same game";
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(PictureGameTest, TheScreenNamesAPictureThatSomeTileCarries) {
    // Six tiles and a dozen pictures: a picture drawn without a look at the tiles is on none of them most rounds.
    SkinSwitcherManager& game = Game(3);
    game.materials.clear();
    game.sprites.clear();
    for (int i = 0; i < 12; ++i) {
        game.materials.push_back(std::make_shared<Material>());
        game.sprites.push_back(Format("picture{0}", i));
    }
    Start();
    for (int round = 1; round <= 20; ++round) {
        // Ten, one and four ticks add up to the round's fifteen, so each pass begins at the same
        // point of its round.
        RunFor(10);
        ASSERT_EQ(game.CurrentPhase(), Phase::Final);
        RunFor(1);
        std::string expected;
        for (const auto& tile : game.switchers) expected += tile->selectedSprite == game.SelectedSprite() ? '1' : '0';
        EXPECT_EQ(Standing(game), expected) << "round " << round;
        // If tiles draw independently, a picture chosen blindly is on none of the six with a
        // chance of (11/12)^6, about 0.59, so twenty rounds would almost surely expose it.
        EXPECT_THAT(Standing(game), testing::HasSubstr("1")) << "round " << round << " left nowhere to stand";
        RunFor(4);
    }
}

TEST_F(PictureGameTest, AFieldSetUpWronglyNeverStarts) {
    SkinSwitcherManager& tooFew = Game(1);
    // Six tiles are in play and the limit is strict, so skipping six is refused.
    tooFew.skipCount = 6;
    SkinSwitcherManager& mismatched = Game(1);
    mismatched.sprites.pop_back();
    Start();
    // A working game shows its pictures on the fifth tick, so an empty sprite after six means that
    // this one did not begin.
    RunFor(6);
    EXPECT_EQ(Standing(tooFew), "111111");
    EXPECT_TRUE(mismatched.switchers[0]->selectedSprite.empty());
    EXPECT_THAT(
        console.TakeErrors(),
        testing::UnorderedElementsAre("SkinSwitcherManager: total count (6) must be greater than skipCount (6)!",
                                      "SkinSwitcherManager: materials count (2) must be equally sprites count (1)!"));
}

}  // namespace
}  // namespace zarn::test
