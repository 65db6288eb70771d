/*
 * Checks the components that decide what a figure shows: its weapon, the weapon's material, a
 * missile's trail and the model's motions. The weapon and trail keepers hold lists of child
 * objects and leave at most one of them active, which the tests read through Shown. A pooled copy
 * takes its weapon from the hero in the static GameContext, so that test links the hero's agent,
 * object and keeper first. They differ in how they treat an unknown name: it may clear the choice,
 * keep the old one or fall back to a default.
 */
#include <gmock/gmock.h>

#include "engine/render/animator.h"
#include "engine/render/figure_motions.h"
#include "engine/render/mesh_renderer.h"
#include "scene/agents/current_hero_weapon_selector.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/runner/game_context.h"
#include "scene/visuals/animation_controllers.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

using ::testing::ElementsAre;

class ModelKeepersTest : public test::EngineFixture {
protected:
    // Gives a flag for each object in the order of the list, so one comparison proves both that
    // the right one is shown and that the others are hidden.
    std::vector<bool> Shown(const std::vector<Ref<GameObject>>& objects) const {
        std::vector<bool> shown;
        for (const auto& object : objects) shown.push_back(object->IsActive());
        return shown;
    }

    GameObject& hero = GameObject::Create("Hero");
};

TEST_F(ModelKeepersTest, AWeaponIsChosenByNameWhateverItsCaseAndUnderscores) {
    auto& keeper = hero.Add<HeroWeaponKeeper>();
    for (const char* name : {"Bow", "CrossBow", "Staff"}) keeper.weapons.emplace_back(hero.AddChild(name));
    // Without case and underscores "cross_bow" and "CrossBow" are the same name, so index 1 is
    // chosen.
    keeper.Select("cross_bow");
    EXPECT_EQ(keeper.Selected(), 1);
    EXPECT_THAT(Shown(keeper.weapons), ElementsAre(false, true, false));
    // Hiding does not forget the choice: ShowWeapon brings back the same one without a new Select.
    keeper.HideWeapon();
    EXPECT_THAT(Shown(keeper.weapons), ElementsAre(false, false, false));
    keeper.ShowWeapon();
    EXPECT_THAT(Shown(keeper.weapons), ElementsAre(false, true, false));
    // An unknown name does not keep the crossbow; it clears the choice, which -1 stands for, and
    // hides all three.
    keeper.Select("Sword");
    EXPECT_EQ(keeper.Selected(), -1);
    EXPECT_THAT(Shown(keeper.weapons), ElementsAre(false, false, false));
    // The list ends at index 2, so an index beyond it counts as no choice too.
    keeper.Select(7);
    EXPECT_EQ(keeper.Selected(), -1);
}

TEST_F(ModelKeepersTest, AWeaponTakesTheMaterialOfItsNameOrKeepsItsOwn) {
    GameObject& bow = hero.AddChild("Bow");
    auto& renderer = bow.Add<MeshRenderer>(Shape::Box(Vector3(1)));
    auto& looks = bow.Add<WeaponMaterialKeeper>();
    for (const char* name : {"WoodMaterial", "GoldMaterial"})
        looks.materials.push_back(std::make_shared<Material>(Material{.name = name}));
    // Nothing has been chosen yet; once frames have run, the weapon wears the first material of
    // the list.
    RunFrames();
    EXPECT_EQ(renderer.SharedMaterial()->name, "WoodMaterial");
    // The caller gives the name without its ending: "Gold" finds "GoldMaterial".
    looks.SetMaterial("Gold");
    EXPECT_EQ(renderer.SharedMaterial()->name, "GoldMaterial");
    // An unknown name leaves the material last chosen, not the first of the list.
    looks.SetMaterial("Glass");
    EXPECT_EQ(renderer.SharedMaterial()->name, "GoldMaterial");
}

TEST_F(ModelKeepersTest, AnUnknownTrailFallsBackToTheFirstWithAnError) {
    GameObject& arrow = GameObject::Create("Arrow");
    auto& trails = arrow.Add<MissileTrailKeeper>();
    for (const char* name : {"Plain", "Fire", "Ice"}) trails.trails.emplace_back(arrow.AddChild(name));
    trails.SelectTrail("Ice");
    EXPECT_THAT(Shown(trails.trails), ElementsAre(false, false, true));
    trails.SelectTrail("Poison");
    EXPECT_THAT(Shown(trails.trails), ElementsAre(true, false, false));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Trail Poison doesn't exist on object Arrow!"));
    // Hides the first trail as well, so a reset is not the same as the fallback.
    trails.Reset();
    EXPECT_THAT(Shown(trails.trails), ElementsAre(false, false, false));

    // Nobody asks this keeper for a trail; it reports its empty list by itself once frames run.
    GameObject::Create("Bare").Add<MissileTrailKeeper>();
    RunFrames();
    EXPECT_THAT(console.TakeErrors(), ElementsAre("MissileTrailKeeper has empty trail list on object Bare!"));
}

TEST_F(ModelKeepersTest, APooledCopyShowsTheWeaponThatTheHeroOfTheMomentCarries) {
    auto& keeper = hero.Add<HeroWeaponKeeper>();
    for (const char* name : {"PotionBlue", "PotionRed"}) keeper.weapons.emplace_back(hero.AddChild(name));
    auto heroAgent = std::make_shared<Hero>(1, model::HeroParams());
    // The behaviour ties the agent to this object, which also carries the keeper. That is the way
    // from the context's playerHero to the weapon in his hand.
    hero.Add<HeroBehaviour>().SetAgent(heroAgent);
    GameObject& phantom = GameObject::Create("Phantom");
    // Switched off before the selector is added, so that the selector is first enabled when its
    // list is complete.
    phantom.SetActive(false);
    auto& selector = phantom.Add<CurrentHeroWeaponSelector>();
    for (const char* name : {"PotionBlue", "PotionRed", "PotionBlack"})
        selector.weapons.emplace_back(phantom.AddChild(name));

    phantom.SetActive(true);
    EXPECT_THAT(Shown(selector.weapons), ElementsAre(false, false, false)) << "no hero in the level";
    GameContext::Current().playerHero = heroAgent;
    keeper.Select("PotionRed");
    // The selector looks at the hero at the moment it is enabled, so the copy has to go off and on
    // again, as a pooled object does, before it shows a new choice.
    phantom.SetActive(false);
    phantom.SetActive(true);
    EXPECT_THAT(Shown(selector.weapons), ElementsAre(false, true, false));
    keeper.Select("PotionBlue");
    EXPECT_THAT(Shown(selector.weapons), ElementsAre(false, true, false)) << "it looks when it is enabled";
    phantom.SetActive(false);
    phantom.SetActive(true);
    EXPECT_THAT(Shown(selector.weapons), ElementsAre(true, false, false));
    // The context is static and would keep this test's hero for the next one.
    GameContext::Current() = GameContext();
}

// A hero's model plays what its behaviour asks of it: the motions that the object names, and the swings of skills.
TEST_F(ModelKeepersTest, TheHerosModelMovesAsItsObjectNamesAndSwingsWhenASkillAsks) {
    auto& animator = hero.AddChild("Model").Add<Animator>(FigureMotions(Gait::Walk));
    // The name stands on the hero's own object while the animator sits on its child. It must be
    // set before Init, which replaces the walking motions with those named here.
    hero.Add<AnimatorSetup>().animatorResourceName = "Fly";
    auto& behaviour = hero.Add<HeroBehaviour>();
    behaviour.SetAgent(std::make_shared<Hero>(1, model::HeroParams()));
    auto& controller = hero.Add<HeroAnimationController>();
    controller.Init(hero, behaviour);
    EXPECT_EQ(animator.Controller(), FigureMotions(Gait::Fly));
    RunFrames();

    // The skill's number goes to the animator unchanged, and the trigger starts the swing. No
    // frame runs before the checks, so they read the parameters just as they were set.
    behaviour.HandleAttackAnimation(200);
    EXPECT_EQ(animator.GetInt("AttackType"), 200);
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));

    GameObject& other = GameObject::Create("Other");
    auto& kept = other.AddChild("Model").Add<Animator>(FigureMotions(Gait::Walk));
    other.Add<AnimatorSetup>().animatorResourceName = "Swim";
    // This behaviour has no agent, and Init works without one.
    auto& otherBehaviour = other.Add<HeroBehaviour>();
    other.Add<HeroAnimationController>().Init(other, otherBehaviour);
    EXPECT_EQ(kept.Controller(), FigureMotions(Gait::Walk)) << "an unknown name leaves the figure's own";
    EXPECT_THAT(console.TakeErrors(), ElementsAre(::testing::HasSubstr("No motions named Swim")));
}

}  // namespace
}  // namespace zarn::battle
