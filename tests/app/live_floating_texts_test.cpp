/*
 * Checks the words and numbers that rise over a fight: their text, their colour and the pool they
 * come from. The tests provoke them through real combat, with a swing that falls short, a special
 * attack without a target and the hero's own hits, and then read the text widgets found under the
 * live damage containers.
 */
#include <gmock/gmock.h>

#include "config/combat/combat_classes.h"
#include "engine/core/localization.h"
#include "engine/widgets/text.h"
#include "foundation/pools/object_pool.h"
#include "model/skills/active_skill.h"
#include "model/skills/skill_factory.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/damage_notifier.h"

namespace zarn::test {
namespace {

/// A word or number that rises over the fight.
struct Floating {
    std::string text;
    // Stored with alpha 1, as is the colour it is compared with, so transparency plays no part in
    // a match.
    Color color;
};

class LiveFloatingTextsTest : public LiveLevelFixture {
protected:
    /// Every text that is rising over the level now.
    static std::vector<Floating> Shown() {
        std::vector<Floating> shown;
        for (ui::DamageContainerBehaviour* container : Scene::FindAllComponents<ui::DamageContainerBehaviour>())
            for (Text* text : container->Node().FindAllInChildren<Text>())
                if (!text->GetText().empty()) shown.push_back({text->GetText(), text->GetColor().WithAlpha(1)});
        return shown;
    }

    static bool Shows(const std::string& text, battle::TextColor color) {
        const Color painted = ui::DamageNotifier::Paint(color).WithAlpha(1);
        return std::ranges::any_of(Shown(), [&](const Floating& f) { return f.text == text && f.color == painted; });
    }

    /// A jelly `ahead` metres off, about to swing a blade that reaches half a metre.
    battle::AiCreature& Swinger(float ahead) {
        def_.id = 9600;
        def_.skillType = config::SkillClass::MeleeWeaponSkill;
        // Reads the skill type through the optional, so the type has to be set first.
        def_.name = config::ConfiguredName(*def_.skillType);
        def_.damage = 125;
        def_.range = 0.5f;
        def_.totalTime = 1;
        def_.attackTimeStamps = {0.3f};
        battle::AiCreature& monster = Spawn(101, ahead);
        monster.SetSkills({battle::MakeSkillInstance(def_, monster)});
        // The list holds just this skill, so index 0 picks it; skill and target are both set
        // before the attack is started directly.
        monster.SelectSkill(0);
        monster.target = &Hero();
        dynamic_cast<battle::AiCreatureBehaviour&>(*monster.behaviour).StartCurrentSkill();
        return monster;
    }

    // Belongs to the fixture, so the definition outlives the call that builds a skill from it.
    config::SkillDef def_;
};

TEST_F(LiveFloatingTextsTest, WordsOverTheFightAreTheGamesOwnInTheirColours) {
    const int heroHp = Hero().hp.value;
    // Six metres away against a reach of 0.5, so the blade cannot touch the hero.
    Swinger(6);
    ASSERT_TRUE(driver.RunUntil([] { return !Shown().empty(); }, 2)) << "nothing rose over the short swing";
    EXPECT_TRUE(Shows(Localization::Translate("miss"), battle::TextColor::Gray));
    EXPECT_EQ(Hero().hp.value, heroHp);

    // The hero's special attack, with nothing about to strike.
    const config::ActiveSkillDef* seal = GameRegister::Get<config::ConfigRepository>().GetActiveSkillDef(11100);
    ASSERT_NE(seal, nullptr);
    Hero().activeSkill = battle::CreateActiveSkill(*seal, Hero());
    // Fully charged, so the missing target is what holds the attack back.
    Hero().activeSkill->SetCharge(seal->requiredCharge);
    Hero().target = nullptr;
    Hero().activeSkill->Start();
    driver.RunFor(0.2);
    EXPECT_TRUE(Shows(Localization::Translate("NoAbilityTarget"), battle::TextColor::Red));
    EXPECT_TRUE(Hero().activeSkill->IsCharged()) << "kept for a target";
}

TEST_F(LiveFloatingTextsTest, TheNumbersComeFromTheOnePoolThatStartUpMade) {
    battle::AiCreature& monster = Spawn(101, 3);
    ASSERT_TRUE(driver.RunUntil([&] { return monster.hp.value < monster.hp.maxValue; }, 5));
    driver.RunFor(0.2);
    EXPECT_FALSE(Shown().empty());
    // Inactive objects are searched too, so a second pool would be counted even if it were
    // switched off.
    const auto pools = Scene::FindAllComponents<ObjectPool>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(
                  pools, [](const ObjectPool* pool) { return pool->prefab.ObjectName() == "DamageContainer"; }),
              1);
}

}  // namespace
}  // namespace zarn::test
