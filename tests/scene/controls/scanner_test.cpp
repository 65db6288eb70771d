/*
 * Checks which monster a hero's scanner selects, with monsters and walls laid around a hero at the
 * origin and the engine run before each result is read. The first test puts a table of layouts
 * through one fixture, clearing the objects of the last case before adding the next. The second
 * changes one layout step by step, so there the order of locking, adding and running matters.
 */
#include "scene/controls/scanner.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"
#include "scene/layers.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

struct Monster {
    const char* name;
    float x, z;
    // Copied to the creature only; the collider is added all the same, so a hidden monster still
    // blocks the view of those behind it.
    bool hidden = false;
};

struct Wall {
    float x, z;
};

struct Case {
    const char* what;
    std::vector<Monster> monsters;  // In the order the scanner learns of them.
    std::vector<Wall> walls;
    const char* selected;  // Or null.
};

/// A hero at the origin, looking along z, with its scanner.
class ScannerTest : public test::FoundationFixture {
protected:
    ScannerTest() {
        Templates::Register(EnemyScanner::SelectionPrefab, [](GameObject&) {});
        def_.baseHpLevel = 10;
        heroObject.Add<TestCreatureBehaviour>().SetAgent(std::make_shared<Hero>(1, model::HeroParams{}));
    }

    /// A monster's trigger capsule, as the campaign's monsters have, on the layer that the scanner's rays meet.
    void Add(const Monster& monster) {
        GameObject& object = *made_.emplace_back(&GameObject::Create(monster.name));
        object.SetTag(Tags::kEnemy);
        object.SetLayer(Layers::kCreature);
        object.SetPosition({monster.x, 0, monster.z});
        object.Add<CapsuleCollider>(0.45f, 1.4f, Vector3(0, 0.7f, 0)).SetTrigger(true);
        // ids_ starts at the hero's id, 1, and is raised before use, so the first monster gets 2.
        auto creature = std::make_shared<AiCreature>(++ids_, def_);
        creature->hidden = monster.hidden;
        object.Add<TestCreatureBehaviour>().SetAgent(std::move(creature));
        scanner.AddScanTarget(object, false);
    }

    /// A block of 2 by 2 in the way.
    void Add(const Wall& wall) {
        GameObject& object = *made_.emplace_back(&GameObject::Create("Wall"));
        object.SetLayer(Layers::kWall);
        // Centred at height 1, the block spans heights 0 to 2. At z 1.5 it ends at 2.5, just short
        // of a capsule of radius 0.45 standing at z 3.
        object.SetPosition({wall.x, 1, wall.z});
        object.Add<BoxCollider>(Vector3(2));
    }

    const char* Selected() const {
        const ScanRecord* selected = scanner.GetSelected();
        return selected ? selected->target->Name().c_str() : nullptr;
    }

    GameObject& heroObject = GameObject::Create("Hero");
    EnemyScanner& scanner = heroObject.Add<EnemyScanner>();
    std::vector<GameObject*> made_;
    config::CreatureDef def_;
    int ids_ = 1;
};

// The 15 units are added as a square: 8 behind a wall gives 64 + 225 = 289, the square of 17, and
// such a tie goes to the monster listed first. At 3 behind a wall the sum is 234, which lies
// between 15.1 squared (228.01) and 15.4 squared (237.16). The reach of 30 applies to the same
// sum, so an unseen monster drops out just short of 26 units.
TEST_F(ScannerTest, SelectsTheNearestSeenMonsterWithinReach) {
    // An unseen monster counts as 15 units further away, which puts 8 units behind a wall at the 17 of a seen one.
    const Case cases[] = {
        {"the nearest", {{"far", 0, 6}, {"near", 3, 0}, {"middle", -4, 0}}, {}, "near"},
        {"just inside reach", {{"edge", 0, 29.99f}}, {}, "edge"},
        {"just beyond reach", {{"beyond", 0, 30.01f}}, {}, nullptr},
        {"one behind another", {{"behind", 0, 6}, {"front", 0, 3}}, {}, "front"},
        {"the one in front hidden", {{"behind", 0, 6}, {"front", 0, 3, true}, {"aside", 14, 0}}, {}, "aside"},
        {"seen, 15 units further", {{"walled", 0, 3}, {"open", 15.1f, 0}}, {{0, 1.5f}}, "open"},
        {"seen, more than 15 units further", {{"walled", 0, 3}, {"open", 15.4f, 0}}, {{0, 1.5f}}, "walled"},
        {"unseen only, within 26 units", {{"walled", 0, 25.9f}}, {{0, 20}}, "walled"},
        {"unseen only, beyond 26 units", {{"walled", 0, 26.1f}}, {{0, 20}}, nullptr},
        {"equal, the unseen listed first", {{"walled", 0, 8}, {"open", 17, 0}}, {{0, 4}}, "walled"},
        {"equal, the seen listed first", {{"open", 17, 0}, {"walled", 0, 8}}, {{0, 4}}, "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The exchange empties made_ first, so the next case starts a new list and no object is
        // destroyed twice.
        for (GameObject* object : std::exchange(made_, {})) object->Destroy();
        scanner.SetActive(false);
        scanner.SetActive(true);
        for (const Wall& wall : c.walls) Add(wall);
        for (const Monster& monster : c.monsters) Add(monster);
        RunFor(0.1);
        if (c.selected) {
            EXPECT_STREQ(Selected(), c.selected);
        } else {
            EXPECT_EQ(Selected(), nullptr);
        }
    }
}

TEST_F(ScannerTest, KeepsItsSelectionWhileLockedAndDropsADeadOne) {
    Add(Monster{"far", 0, 6});
    RunFor(0.1);
    scanner.SetTargetLocked(true);
    // Nearer than the selected monster and right in front of it, so only the lock can keep "far"
    // selected.
    Add(Monster{"near", 0, 2});
    RunFor(0.1);
    EXPECT_STREQ(Selected(), "far");
    scanner.SetTargetLocked(false);
    RunFor(0.1);
    EXPECT_STREQ(Selected(), "near");

    // The last object added is "near". Even if "far" still counted as unseen, 36 + 225 is well
    // under 900, so it is within reach.
    made_.back()->Get<TestCreatureBehaviour>().creature->active = false;
    RunFor(0.2);
    EXPECT_STREQ(Selected(), "far");
}

}  // namespace
}  // namespace zarn::battle
