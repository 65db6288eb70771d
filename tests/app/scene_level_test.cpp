/*
 * Exercises how monsters, portals, zones and floor tiles are made and handed out inside a live
 * fight, through the services that the running level registered itself. The helpers fetch those
 * services from the register or the scene at each use, and the tests compare three views of one
 * monster: the level's creature list, its node in the scene and the hero's scanner. A monster is
 * made first and revealed later, so much of the checking is about what each view shows in between.
 * Play time is advanced by the driver or by script waits, and nothing is selected or opened
 * without it.
 */
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "scene/controls/scanner.h"
#include "scene/levels/scene_level_builder.h"
#include "scene/runner/level_builder.h"
#include "scene/runner/level_services.h"
#include "scene/runner/scene_objects.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

/// The game's own level builder and level services, on the running level of the first fight.
class SceneLevelTest : public LiveLevelFixture {
protected:
    // The cast is to a reference, so a level that registered some other builder throws
    // std::bad_cast here instead of yielding null.
    static battle::SceneLevelBuilder& Builder() {
        return dynamic_cast<battle::SceneLevelBuilder&>(GameRegister::Get<battle::ILevelBuilder>());
    }
    static battle::LevelGround& Ground() { return GameRegister::Get<battle::LevelGround>(); }
    // Inactive objects are searched too. The result is dereferenced at once, so the scene must
    // hold a container by the time this is called.
    static battle::SceneObjectContainer& Container() {
        return *Scene::FindComponent<battle::SceneObjectContainer>(Inactive::Include);
    }
    static battle::EnemyScanner& HeroScanner() { return Player().Get<battle::EnemyScanner>(); }
    // The behaviour is held through a type that is not a Component, so the node is reached by a
    // cast at run time.
    static GameObject& BodyOf(const battle::AiCreature& monster) {
        return dynamic_cast<Component&>(*monster.behaviour).Node();
    }

    // Gives null when the hero aims at nothing, so callers can compare the result with a body's
    // address in either case.
    static const GameObject* SelectedByHero() {
        const battle::ScanRecord* selected = HeroScanner().GetSelected();
        return selected ? selected->target.Get() : nullptr;
    }

    // The position is in the container's own coordinates, and ToWorld turns it into the place
    // where the body is expected.
    static config::CreatureInfo Slot(int monsterId) {
        config::CreatureInfo slot;
        slot.monsterId = monsterId;
        slot.position = {3, 4};
        return slot;
    }
};

TEST_F(SceneLevelTest, AWaveMonsterWaitsHiddenAtItsPlaceUntilItsPortalHasOpenedForTwoSecondsOfPlay) {
    const size_t before = Context().currentGame->GetCreatures().size();
    battle::AiCreature* monster = Builder().CreateWaveMonster(Slot(101));
    ASSERT_TRUE(monster);
    EXPECT_EQ(Context().currentGame->GetCreatures().size(), before + 1) << "it counts for the level's end";
    GameObject& body = BodyOf(*monster);
    const Vector3 place = Container().ToWorld(Slot(101).position);
    EXPECT_NEAR(body.Position().x, place.x, 1e-3);
    EXPECT_NEAR(body.Position().z, place.z, 1e-3);
    EXPECT_FALSE(body.IsActive());
    driver.RunFor(0.5);
    EXPECT_NE(SelectedByHero(), &body) << "the hero does not aim at what is not there yet";

    bool open = false;
    Builder().OpenPortal(monster->pos, {Owner::Forever(), [&] {
                                            open = true;
                                            Builder().Reveal(*monster);
                                        }});
    // The portal's time is split around a pause: all but half a second passes first, then three
    // seconds behind the menu must add nothing, and the second after Resume covers the remaining
    // half.
    driver.RunFor(battle::SceneLevelBuilder::PortalSeconds - 0.5);
    Run("key Escape\nuntil PauseMenu/Resume 5\nwait 3");
    EXPECT_FALSE(open) << "the portal stands still behind the pause";
    Run("tap PauseMenu/Resume\ngone PauseMenu/Resume\nwait 1");
    EXPECT_TRUE(open);
    EXPECT_TRUE(body.IsActive());
    EXPECT_TRUE(HeroScanner().IsInScan(body)) << "in the hero's sights";
    driver.RunFor(0.5);
    EXPECT_EQ(SelectedByHero(), &body) << "the only monster about";
}

TEST_F(SceneLevelTest, ASummonedMonsterStandsWhereItWasAskedForInTheHerosSights) {
    const Vector3 at = Player().Position() + Vector3(2, 0, 3);
    // Unlike a wave slot, this takes world coordinates and shows the monster at once, with no
    // portal or Reveal.
    battle::AiCreature& monster = GameRegister::Get<battle::MonsterMaker>().CreateMonster(
        *GameRegister::Get<config::ConfigRepository>().GetCreatureDef(101), at.x, at.z);
    GameObject& body = BodyOf(monster);
    EXPECT_TRUE(body.IsActive());
    EXPECT_NEAR(body.Position().x, at.x, 1e-3);
    EXPECT_NEAR(body.Position().z, at.z, 1e-3);
    EXPECT_TRUE(HeroScanner().IsInScan(body));
    EXPECT_THAT(Context().currentGame->GetCreatures(), testing::Contains(&monster));
}

TEST_F(SceneLevelTest, ANameThatTheChapterLacksIsReportedAndMakesNothing) {
    Run(R"(
        allow "A wave names no monster that there is: 987654"
        allow "NoSuchZone"
    )");
    const size_t before = Context().currentGame->GetCreatures().size();
    EXPECT_EQ(Builder().CreateWaveMonster(Slot(987654)), nullptr);
    EXPECT_EQ(Context().currentGame->GetCreatures().size(), before);
    EXPECT_EQ(GameRegister::Get<battle::ZoneMaker>().CreateZone("NoSuchZone", Hero().pos), nullptr);
}

TEST_F(SceneLevelTest, EachFreeTileIsHandedOutOnceUntilItIsGivenBackAndAllLieOnTheWalkSurface) {
    battle::LevelGround& ground = Ground();
    ASSERT_FALSE(ground.FreeTiles().empty());
    EXPECT_LT(ground.FreeTiles().size(), ground.AllTiles().size()) << "the room's walls take some";
    std::vector<battle::DVector3> taken;
    // FreeTiles keeps its full length while tiles are taken, so it serves as the expected count.
    // Were tiles handed out without end, the break would stop the loop at one too many, and the
    // size check below would fail: with 10 free tiles, at 11.
    while (const std::optional<battle::DVector3> tile = ground.TakeFreeTile()) {
        EXPECT_THAT(taken, testing::Not(testing::Contains(*tile)));
        EXPECT_TRUE(ground.IsOnWalkSurface(*tile));
        taken.push_back(*tile);
        if (taken.size() > ground.FreeTiles().size()) break;
    }
    EXPECT_EQ(taken.size(), ground.FreeTiles().size());
    // Needs at least four tiles taken. With all the others still out, the released one must come
    // back first, and the next request must find nothing.
    ground.ReleaseTile(taken[3]);
    EXPECT_EQ(ground.TakeFreeTile(), taken[3]) << "the only one free again";
    EXPECT_EQ(ground.TakeFreeTile(), std::nullopt);

    const battle::DVector3 far{Hero().pos.x + 100, 0, Hero().pos.z};
    EXPECT_FALSE(ground.IsOnWalkSurface(far));
    const std::vector<battle::DVector3> inner = ground.TilesInside(2);
    EXPECT_FALSE(inner.empty());
    EXPECT_LT(inner.size(), ground.AllTiles().size());
    for (const battle::DVector3& tile : inner) EXPECT_THAT(ground.AllTiles(), testing::Contains(tile));
}

}  // namespace
}  // namespace zarn::test
