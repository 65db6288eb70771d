/*
 * Compares the campaign's hand-written content with the config that refers to it. One test loads
 * the creature definitions, matches each prefab to a drawn figure, and gathers AIs, skills and
 * missile movements into sets to see that the roster is varied. The other sets each chapter's
 * shipped prefab registry against the one that the code builds, entry by entry. A change to a
 * roster or to the scenery therefore has to be made on both sides.
 */
#include <set>

#include <gmock/gmock.h>

#include "config/combat/chapters_config.h"
#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scenery.h"
#include "content/campaign/monster_figures.h"
#include "foundation/game_register.h"
#include "tests/support/engine_fixture.h"

namespace zarn::content {
namespace {

using config::CreatureTag;

class CampaignContentTest : public test::EngineFixture {
protected:
    // Pools the three chapters' rosters into one set, so a monster passes if its figure is in any
    // of them, whatever its chapter.
    static std::set<std::string> FigureNames() {
        std::set<std::string> names;
        for (const auto& roster : {WoodsMonsters(), VolcanoMonsters(), FrostMonsters()}) {
            for (const MonsterLook& look : roster) names.emplace(look.name);
        }
        return names;
    }
};

TEST_F(CampaignContentTest, EveryMonsterLoadsLooksLikeItselfAndTheRosterIsVaried) {
    auto& repository = GameRegister::Get<config::ConfigRepository>();
    // Has to come before the creatures are read, so that the list below holds the processed
    // definitions.
    config::JsonConfigResolver::ProcessAll(repository);
    const auto monsters = repository.GetCreatures();
    ASSERT_GE(monsters.size(), 12u);

    const std::set<std::string> figures = FigureNames();
    std::set<std::string> prefabs;
    std::set<config::AiClass> ais;
    std::set<config::SkillClass> skills;
    std::set<std::string> movements;
    int flyers = 0, immobile = 0, bosses = 0;
    for (const config::CreatureDef* monster : monsters) {
        EXPECT_TRUE(figures.contains(monster->prefab)) << monster->prefab << " has no figure";
        // A prefab may serve one monster only, which is what keeps two of them from looking the
        // same.
        EXPECT_TRUE(prefabs.insert(monster->prefab).second) << monster->prefab << " twice";
        ASSERT_TRUE(monster->aiType) << monster->prefab;
        ais.insert(*monster->aiType);
        // These three add a bool as 0 or 1.
        flyers += monster->flying;
        // Speed is a float, so anything below a tiny threshold counts as standing still.
        immobile += monster->maxSpeed < 1e-7f;
        bosses += monster->isBoss;
        // The flag and the tag must agree both ways: a flyer carries the fly tag exactly once, and
        // a walker doesn't carry it.
        EXPECT_EQ(monster->flying, std::ranges::count(config::ExtractAllTags(monster->tags), CreatureTag::fly) == 1)
            << monster->prefab;
        for (const auto* list : {&monster->skillDefs, &monster->passiveSkills, &monster->skillsOnDeath}) {
            for (const auto& skill : *list) {
                ASSERT_TRUE(skill->skillType) << monster->prefab;
                skills.insert(*skill->skillType);
                // An empty movement type is recorded too, and the expectation below asks for at
                // least one such missile.
                if (skill->missileDef) movements.insert(skill->missileDef->movementType);
            }
        }
    }
    EXPECT_GE(flyers, 1);
    EXPECT_GE(immobile, 1);
    EXPECT_GE(bosses, 6) << "a boss and a last boss in each chapter";
    // An exact count, unlike the lower bounds around it: a monster with a new AI class breaks this
    // line.
    EXPECT_EQ(ais.size(), 5u) << "every monster AI but the pet's";
    EXPECT_GE(skills.size(), 15u);
    EXPECT_THAT(movements,
                ::testing::IsSupersetOf({"", "WaveMissileMovement", "HomingMovement", "CircleMissileMovement"}));
    EXPECT_TRUE(console.TakeErrors().empty());
}

TEST_F(CampaignContentTest, EachChapterHasItsOwnColoursAndItsRegistryNamesItsScenery) {
    std::set<std::string> floors;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        // Compared by hex text, so two floors that round to the same colour code count as equal.
        const ChapterLook& look = LookOfChapter(chapter);
        EXPECT_TRUE(floors.insert(look.floor.ToHex()).second);
        const config::ChapterPrefabsRegistry& shipped = config::ChaptersConfig::Instance().Get(look.name);
        const config::ChapterPrefabsRegistry wanted = CampaignRegistry(chapter);
        // Pairs of pointers let one loop body serve all four lists without copying them.
        for (const auto& [list, expected] :
             {std::pair(&shipped.obstacles, &wanted.obstacles), std::pair(&shipped.water, &wanted.water),
              std::pair(&shipped.periodicFeatures, &wanted.periodicFeatures),
              std::pair(&shipped.permanentFeatures, &wanted.permanentFeatures)}) {
            // Stops before the indexed loop, which would run past the end of the shorter list.
            // Entries are compared by position, so their order counts as well.
            ASSERT_EQ(list->size(), expected->size()) << look.name;
            for (size_t i = 0; i < list->size(); ++i) {
                EXPECT_EQ((*list)[i].id, (*expected)[i].id);
                EXPECT_EQ((*list)[i].prefab, (*expected)[i].prefab);
                EXPECT_EQ((*list)[i].gridSize, (*expected)[i].gridSize);
            }
        }
    }
    // Chapters run from 1 to 3, and the first number past them must throw rather than return some
    // default look.
    EXPECT_THROW(LookOfChapter(4), std::exception);
}

}  // namespace
}  // namespace zarn::content
