/*
 * Sets hazards of a level (damage zones, spikes and a saw) on or around the hero and checks when
 * and how hard they strike. The fixture gives the hero a solid body at the origin and registers a
 * spy that records each number floating over it, so most tests compare a list of texts such as
 * "-40" after a stretch of play. Hazards find the hero through the global register and the game
 * context, which the fixture fills in first and clears at the end. Entering and leaving are acted
 * out by moving the hero's object, with frames run in between.
 */
#include "scene/agents/obstacles.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/battle/object_locator.h"
#include "model/battle/status_effects.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The scene's own hero, carried by an object that the hazards can touch, with what rises over it noted.
class ObstaclesTest : public test::FoundationFixture {
protected:
    ObstaclesTest() {
        // The spy takes the place of the real notifier, so the hits can be read back as text.
        GameRegister::Set<IDamageNotifier>(notifier);
        GameRegister::Set<ObjectLocator>(locator);
        game.AddPlayer(1, hero);
        hero->hp.Reset(10'000, 0);  // Lasts through every test.
        playerObject.Add<BoxCollider>(Vector3(0.5f));
        playerObject.Add<Rigidbody>(BodyType::Kinematic);
        playerObject.Add<HeroBehaviour>().SetAgent(hero);
        GameContext& context = GameContext::Current();
        context.playerObject = Leased(playerObject);
        context.playerHero = hero;
    }

    // The context is global and shares ownership of the hero; emptying it keeps this test's hero
    // and object from reaching the next one.
    ~ObstaclesTest() override { GameContext::Current() = GameContext(); }

    Hero& TheHero() const { return *hero; }
    /// The hits that the hero has taken, as they float over it.
    const std::vector<std::string>& Hits() const { return notifier.shown; }

    void Play(float seconds) { RunFor(seconds); }

    // The trigger is added before the zone. It is centred where the hero stands by default, so the
    // hero is inside from the first frame unless a test moves it.
    template <class Zone>
    Zone& MakeZone(GameObject& at) {
        at.Add<BoxCollider>(Vector3(2)).SetTrigger(true);
        return at.Add<Zone>();
    }

    NotifierSpy notifier;
    DraskelGame game;
    // Built from `game`, so it has to be declared after it.
    ObjectLocator locator{game};
    std::shared_ptr<Hero> hero = std::make_shared<Hero>(1, model::HeroParams());
    GameObject& playerObject = GameObject::Create("Hero");
};

TEST_F(ObstaclesTest, AZoneHurtsTheHeroInsideEveryPeriodUntilItsSafeEnd) {
    GameObject& object = GameObject::Create("Zone");
    DamageZone& zone = MakeZone<DamageZone>(object);
    zone.damageFactor = 1.5f;
    zone.safePeriod = 1;
    Play(4.1f);
    // At 0, 0.7 ... 3.5; then quiet in the last second, and gone at the end.
    EXPECT_EQ(Hits(), std::vector<std::string>(6, "-188"));
    // The next beat would come at 4.2 seconds, within this stretch, but it falls into the safe end
    // and must not add a seventh hit.
    Play(1);
    EXPECT_EQ(Hits().size(), 6u);
    // The zone removes its component and leaves the object standing.
    EXPECT_EQ(object.Find<DamageZone>(), nullptr);
}

TEST_F(ObstaclesTest, AZoneHurtsOnlyWhileTheHeroStandsInItAndSlowsIt) {
    GameObject& object = GameObject::Create("Zone");
    SlowingDamageZone& zone = MakeZone<SlowingDamageZone>(object);
    zone.damageFactor = 0.5f;
    Play(0.1f);
    // The first hit comes on entry, without waiting for a period. The number follows the factor:
    // 62 at 0.5 and 188 at 1.5, against 125 for the delayed zone, which sets none.
    EXPECT_THAT(Hits(), ElementsAre("-62"));
    EXPECT_TRUE(TheHero().effects.HasEffect(SlowdownEffect::kName));
    playerObject.SetPosition({10, 0, 0});
    // Long enough for two more beats of 0.7 seconds, had the hero stayed.
    Play(2);
    EXPECT_EQ(Hits().size(), 1u);
}

TEST_F(ObstaclesTest, ADelayedZoneStrikesOnceAfterItsWarningAndGoesBackToItsPool) {
    Templates::Register("Test/Blast", [](GameObject& blast) {
        // The children have to exist before the zone can be given handles to them.
        blast.AddChild("Warning");
        blast.AddChild("Strike");
        auto& zone = blast.Add<DelayedDamageZone>();
        zone.preTriggeredGraphics = Leased(*blast.FindChild("Warning"));
        zone.triggeredGraphics = Leased(*blast.FindChild("Strike"));
    });
    ObjectPool& pool = GameObject::Create("Pool").Add<ObjectPool>(Templates::Get("Test/Blast"), 1);
    RunFrames();
    GameObject& blast = pool.GetObject();
    auto& zone = blast.Get<DelayedDamageZone>();
    int strikes = 0;
    zone.SetTriggerCallback({Owner::Forever(), [&](LaidZone&) { ++strikes; }});

    // The strike falls between 1.9 and 2.1 seconds, so these two steps close in on the end of the
    // warning from both sides.
    Play(1.9f);
    EXPECT_THAT(Hits(), IsEmpty());
    EXPECT_TRUE(blast.FindChild("Warning")->IsActive());
    Play(0.2f);
    EXPECT_THAT(Hits(), ElementsAre("-125"));
    EXPECT_EQ(strikes, 1);
    EXPECT_TRUE(blast.FindChild("Strike")->IsActive());
    // At 2.8 seconds the strike is still showing; by 3.1 the object is back in its pool. The hero
    // stands there throughout and is still hit just once.
    Play(0.7f);
    EXPECT_TRUE(blast.IsActive());
    Play(0.3f);
    EXPECT_FALSE(blast.IsActive());
    EXPECT_EQ(pool.InactiveCount(), 1u);
    EXPECT_EQ(Hits().size(), 1u);
}

TEST_F(ObstaclesTest, SpikesHurtOncePerEntry) {
    GameObject& spikes = GameObject::Create("Spikes");
    spikes.Add<BoxCollider>(Vector3(1)).SetTrigger(true);
    spikes.Add<Spikes>().damage = 40;
    Play(2);
    EXPECT_THAT(Hits(), ElementsAre("-40"));
    playerObject.SetPosition({5, 0, 0});
    // Frames must run while the hero is away, so that the spikes notice it leaving; otherwise the
    // return would not count as a new entry.
    Play(0.2f);
    playerObject.SetPosition({0, 0, 0});
    Play(0.2f);
    EXPECT_THAT(Hits(), ElementsAre("-40", "-40"));
}

TEST_F(ObstaclesTest, ASawShuttlesAlongItsTrackAndWaitsAtEachEnd) {
    GameObject& track = GameObject::Create("Track");
    GameObject& blade = track.AddChild("Blade");
    auto& saw = track.Add<HorizontalSaw>();
    saw.sawObject = Leased(blade);
    // 8 units out, of which 4 are covered in the first second, so it arrives after 2 seconds.
    saw.targetMovement = {8, 0, 0};
    saw.revertDelay = 1;
    Play(1);
    EXPECT_NEAR(blade.Position().x, 4, 0.1f);
    // Now at 2.5 seconds: it arrived at 2 and waits until 3. The mirrored scale shows that it
    // turns round on arrival and not when it sets off.
    Play(1.5f);
    EXPECT_NEAR(blade.Position().x, 8, 1e-3f);
    EXPECT_EQ(blade.LocalScale(), Vector3(-1, 1, 1));
    // Back a second later, and half way home a second after that.
    Play(1.5f);
    EXPECT_NEAR(blade.Position().x, 4, 0.1f);
    // Home at 5 seconds, and turned to face outwards again.
    Play(1);
    EXPECT_NEAR(blade.Position().x, 0, 1e-3f);
    EXPECT_EQ(blade.LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace zarn::battle
