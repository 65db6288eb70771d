/*
 * Puts a creature model of 1000 hit points on a scene object and checks how its behaviour turns
 * damage, healing, freezing and pits into model changes, bar values and floating texts. Damage
 * reaches the model and the bar at once, but death is carried out in the creature's own update, so
 * tests run frames between a deadly hit and the checks for it. A notifier spy collects the texts
 * in order, and the test behaviour counts sounds and disposals. The last test needs no scene and
 * checks the text and colour of a hit directly.
 */
#include "scene/agents/creature_behaviour.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/vfx.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A monster of 1000 hit points on an object with a health bar.
class CreatureBehaviourTest : public test::FoundationFixture {
protected:
    CreatureBehaviourTest() {
        GameRegister::Set<IDamageNotifier>(notifier);
        def.baseHpLevel = 1000 / AiCreature::kHpPerLevel;
        monster = std::make_shared<AiCreature>(1, def);
        // Sets the hit points to exactly 1000, the figure that the sums in the tests start from.
        monster->hp.Reset(1000, 0);
        GameObject& barObject = object.AddChild("Bar");
        bar = &barObject.Add<HealthBar>();
        // The bar and its plate are in place before SetAgent hands over the monster.
        bar->progressbar = Leased(barObject.Add<PlateRenderer>());
        behaviour.SetAgent(monster);
        RunFrames();
    }

    DamageInstance Hit(int value, DamageType type = DamageType::Melee) const {
        return {.damageType = type, .target = monster.get(), .value = value};
    }

    NotifierSpy notifier;
    config::CreatureDef def;
    std::shared_ptr<AiCreature> monster;
    GameObject& object = GameObject::Create("Orc");
    HealthBar* bar = nullptr;
    // Declared after the object it is added to, since members are initialised in the order of
    // declaration.
    TestCreatureBehaviour& behaviour = object.Add<TestCreatureBehaviour>();
};

// The miss carries a value of 300 yet costs nothing: 1000 less 100 less 125 leaves 775. Damage
// over time does cost hit points, but neither thaws the monster nor makes a sound; the melee hit
// does both.
TEST_F(CreatureBehaviourTest, HitsShowAsTheyLandAndOnlyRealOnesThawOrSound) {
    monster->frozen = true;
    behaviour.Damage({.target = monster.get(), .value = 300, .missed = true});
    behaviour.Damage(Hit(100, DamageType::Dot));
    EXPECT_EQ(monster->hp.value, 900);
    EXPECT_TRUE(monster->frozen);
    EXPECT_EQ(behaviour.sounds, 0);
    behaviour.Damage(Hit(125));
    EXPECT_FALSE(monster->frozen);
    EXPECT_EQ(behaviour.sounds, 1);
    EXPECT_THAT(notifier.shown, ElementsAre("miss", "-100", "-125"));
    EXPECT_EQ(bar->CurValue(), 775);
}

TEST_F(CreatureBehaviourTest, AKillingBlowEmptiesTheBarAndTheCreatureDiesAtItsNextUpdate) {
    behaviour.Damage(Hit(5000));
    EXPECT_EQ(bar->CurValue(), 0);
    // With no hit points left the creature is still active and bound to its behaviour until a
    // frame has run.
    EXPECT_TRUE(monster->active);
    EXPECT_TRUE(monster->behaviour);
    RunFrames();
    EXPECT_FALSE(monster->active);
    EXPECT_FALSE(monster->behaviour);
    EXPECT_EQ(behaviour.disposals, 1);
    EXPECT_FALSE(behaviour.IsEnabled());
    // The dead take nothing more, and are not healed.
    behaviour.Damage(Hit(10));
    behaviour.Heal(10);
    RunFrames(3);
    EXPECT_EQ(behaviour.disposals, 1);
    EXPECT_EQ(notifier.shown.size(), 1u);
}

// At full health a heal shows no text. With 20 missing, a heal of 50 gives back 20 and shows that
// amount, not the 50 asked for.
TEST_F(CreatureBehaviourTest, AHealCoversOnlyWhatIsMissing) {
    behaviour.Heal(50);
    EXPECT_THAT(notifier.shown, IsEmpty());
    behaviour.Damage(Hit(20));
    behaviour.Heal(50);
    EXPECT_EQ(monster->hp.value, 1000);
    EXPECT_THAT(notifier.shown, ElementsAre("-20", "+20 green"));
    behaviour.Headstrike();
    EXPECT_EQ(monster->hp.value, 0);
    EXPECT_EQ(notifier.shown.back(), "Knockout!");
}

// The deadly hit comes before the pause, so the death is waiting while time stands still. Three
// frames at scale 0 copy the object's position to the model but neither age nor kill the creature;
// frames at scale 1 then finish the death.
TEST_F(CreatureBehaviourTest, APausedFrameRunsNoCreatureLogicButTheBodyStillFollowsItsObject) {
    behaviour.Damage(Hit(5000));
    Time::SetScale(0);
    const float lifetime = monster->lifetime;
    object.SetPosition({3, 0, 4});
    RunFrames(3);
    EXPECT_TRUE(monster->active);
    EXPECT_EQ(monster->pos.x, 3);
    EXPECT_EQ(monster->pos.z, 4);
    EXPECT_EQ(monster->lifetime, lifetime);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_FALSE(monster->active);
}

TEST_F(CreatureBehaviourTest, AFrozenCreatureWearsTheFrostUntilItThaws) {
    Templates::Register("Vfx/Freeze", [](GameObject& frost) { frost.Add<ParticleSystem>(); });
    auto& pools = GameObject::Create("Vfx").Add<ObjectPoolContainer>();
    pools.CreatePool("Vfx/Freeze", 1);
    Vfx::SetPoolContainer(&pools);
    behaviour.Freeze();
    // Freezing a frozen creature must not take a second frost from the pool.
    behaviour.Freeze();
    EXPECT_TRUE(monster->frozen);
    EXPECT_EQ(pools.GetPool("Freeze")->ActiveCount(), 1u);
    EXPECT_EQ(pools.GetPool("Freeze")->GetObject(false).Parent(), nullptr);
    behaviour.BreakFreeze(DamageType::Ranged);
    EXPECT_FALSE(monster->frozen);
    EXPECT_EQ(pools.GetPool("Freeze")->ActiveCount(), 1u);
    // The container pointer is shared by the whole program, so it is cleared before another test
    // could reach this test's pools.
    Vfx::SetPoolContainer(nullptr);
}

TEST_F(CreatureBehaviourTest, APitKillsTheMonstersThatFallInButSparesTheImmune) {
    GameObject& pit = GameObject::Create("Pit");
    pit.Add<BoxCollider>(Vector3(2)).SetTrigger(true);
    pit.Add<CreatureKillZone>();
    pit.SetPosition({10, 0, 0});
    object.Add<BoxCollider>(Vector3(0.5f));
    object.Add<Rigidbody>(BodyType::Kinematic);
    monster->immune = true;
    object.SetPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_EQ(monster->hp.value, 1000);
    object.SetPosition({0, 0, 0});
    // The monster leaves the pit and frames run, so that its return without immunity counts as a
    // new entry into the trigger.
    RunFrames(3);
    monster->immune = false;
    object.SetPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(monster->active);
    EXPECT_EQ(behaviour.disposals, 1);
}

TEST(FloatingTextTest, AHitShowsItsLossInTheColourOfItsElement) {
    struct Case {
        DamageElement element;
        bool crit;
        std::string text;
        TextColor color;
    };
    // A critical hit adds an exclamation mark for any element here, but turns red only when
    // physical: critical fire stays orange.
    for (const auto& [element, crit, text, color] :
         {Case{DamageElement::Physical, false, "-125", TextColor::White},
          Case{DamageElement::Physical, true, "-125!", TextColor::Red},
          Case{DamageElement::Fire, true, "-125!", TextColor::Orange},
          Case{DamageElement::Energy, false, "-125", TextColor::YellowBright},
          Case{DamageElement::Frost, false, "-125", TextColor::Blue},
          Case{DamageElement::Poison, false, "-125", TextColor::Purple}}) {
        const DamageInstance hit{.element = element, .value = 125, .isCrit = crit};
        EXPECT_EQ(FloatingText::DamageText(hit), text);
        EXPECT_EQ(FloatingText::DamageColor(hit), color) << EnumName(element);
    }
}

}  // namespace
}  // namespace zarn::battle
