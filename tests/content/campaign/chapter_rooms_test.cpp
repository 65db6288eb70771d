/*
 * Plays through the campaign's rooms and templates without a player. Rooms are laid out on a
 * character grid and flooded from the hero's start, which shows whether monsters, characters and
 * the exit can be reached. Other tests instantiate templates and look for the components that
 * skills, abilities and equipment rely on, or run the engine's clock and watch a saw move. The
 * fixture loads the shipped config first and registers the campaign afterwards; tests that need
 * the hero or the chapter's effects also register the chapter scenes.
 */
#include <map>
#include <queue>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/cfg.h"
#include "config/combat/chapter_def.h"
#include "config/combat/chapter_level.h"
#include "config/combat/chapters_config.h"
#include "config/combat/config_repository.h"
#include "config/resources/resource_manager.h"
#include "content/campaign/campaign_levels.h"
#include "content/campaign/chapter_scene.h"
#include "engine/core/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/game_register.h"
#include "model/profile/hero_structure_ex.h"
#include "model/skills/hero_weapon_skills.h"
#include "scene/agents/creature_effects.h"
#include "scene/agents/current_hero_weapon_selector.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/hero_maker.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/obstacles.h"
#include "scene/agents/sphere_handlers.h"
#include "scene/layers.h"
#include "scene/runner/event_interaction.h"
#include "scene/visuals/animation_controllers.h"
#include "tests/support/config_fixture.h"
#include "tests/support/engine_fixture.h"

namespace zarn::content {
namespace {

using config::CreatureInfo;
using config::JsonChapterStageLevel;
using config::StageType;

// One frame at 60 frames a second, the margin that a strike must leave before its skill ends.
constexpr float kFrame = 1.f / 60;

/// What stands on each cell of a level: walls and water stop a walker, saws and spikes only hurt.
struct Room {
    // The values are printable characters, so the grid can be kept in a plain string.
    enum Cell : char { Free = '.', Wall = '#', Water = '~', Hazard = '^' };

    Room(int width, int height) : width(width), height(height), cells(width * height, Free) {}

    bool Inside(int x, int y) const { return 0 <= x && x < width && 0 <= y && y < height; }
    // Row by row: in a room 11 wide, cell (3, 2) is at 2 * 11 + 3 = 25. There is no bounds check,
    // so ask Inside first.
    char& At(int x, int y) { return cells[y * width + x]; }
    // The bounds test must stay first, as it keeps At from being called with a cell off the grid.
    // Hazards count as walkable.
    bool Walkable(int x, int y) { return Inside(x, y) && At(x, y) != Wall && At(x, y) != Water; }

    /// The cells a walker reaches from the hero's start at the bottom middle.
    std::set<std::pair<int, int>> Reachable() {
        // A breadth-first flood. If the start cell itself is blocked, the result is empty and each
        // reachability check on it fails.
        std::set<std::pair<int, int>> seen;
        std::queue<std::pair<int, int>> open;
        open.emplace(width / 2, height - 1);
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop();
            // Cells are judged when taken from the queue and not when added, so neighbours can be
            // pushed blindly. Refusing a cell already seen is what ends the loop.
            if (!Walkable(x, y) || !seen.emplace(x, y).second) continue;
            // Steps go in four directions only, so a diagonal gap between two walls doesn't count
            // as a way through.
            for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.emplace(x + dx, y + dy);
        }
        return seen;
    }

    int width;
    int height;
    std::string cells;
};

class ChapterRoomsTest : public test::EngineFixture {
protected:
    // The body runs after the members below are initialised, so the config is already loaded when
    // the campaign is registered.
    ChapterRoomsTest() { RegisterCampaign(); }

    config::ResourceManager& resources = test::LoadShippedConfig();
    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
};

/// Lays the level's pieces out by their footprints, and checks each lies on the floor and on nothing else.
Room LayOut(config::ConfigRepository& repository, const std::string& chapter, const JsonChapterStageLevel& level,
            int height) {
    Room room(kLevelWidth, height);
    for (const config::MeshInfo& mesh : level.Meshes()) {
        const auto* record = repository.GetPrefab(chapter, mesh.descriptor.id.value());
        // An unknown piece is reported and skipped, so the remaining pieces of the room are still
        // checked.
        if (!record) {
            ADD_FAILURE() << *mesh.descriptor.id << " is not in the registry";
            continue;
        }
        const std::string& id = record->id;
        // The kind is told by the start of the id. Whatever is neither wall nor water is taken for
        // a hazard, so a new kind of solid piece would have to be added here or the flood would
        // walk through it.
        const char kind = id.starts_with("Wall") ? Room::Wall : id.starts_with("Water") ? Room::Water : Room::Hazard;
        const int width = static_cast<int>(record->gridSize.x), depth = static_cast<int>(record->gridSize.z);
        // The position is the centre of the footprint, and this finds its first cell. A piece 3
        // wide at x = 5 starts at 5 - 1 = 4 and covers 4 to 6; one 2 wide at x = 4.5 starts at 4
        // and covers 4 and 5.
        const int left = static_cast<int>(mesh.position.x - (width - 1) / 2.f);
        const int top = static_cast<int>(mesh.position.y - (depth - 1) / 2.f);
        for (int y = top; y < top + depth; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (!room.Inside(x, y)) {
                    ADD_FAILURE() << id << " at " << mesh.position.ToString() << " leaves the floor";
                } else if (room.At(x, y) != Room::Free) {
                    // The cell keeps the kind of the piece laid first.
                    ADD_FAILURE() << id << " at " << mesh.position.ToString() << " lies on another piece";
                } else {
                    room.At(x, y) = kind;
                }
            }
        }
    }
    return room;
}

TEST_F(ChapterRoomsTest, EveryRoomCanBeWalkedFromTheStartToEachMonsterAndToTheExit) {
    for (const config::ChapterResource& row : resources.Tables().ChapterResources) {
        SCOPED_TRACE(row.sceneName);
        const config::JsonChapterDef& chapter = *repository.LoadChapterDef(row.sceneName);
        EXPECT_GE(row.stages, 10);
        EXPECT_EQ(chapter.height, 16);
        std::set<std::string> pieces, rooms;
        int angels = 0;
        // Used for the creatures standing in a room and for those of its waves, as both must stand
        // where the hero can get to.
        const auto expectPlaced = [&](const std::string& room, std::span<const CreatureInfo> placed,
                                      const std::set<std::pair<int, int>>& reachable) {
            for (const CreatureInfo& slot : placed) {
                const std::pair cell(static_cast<int>(slot.position.x), static_cast<int>(slot.position.y));
                EXPECT_TRUE(reachable.contains(cell)) << room << ": " << slot.ToString() << " cannot be reached";
                // Slots with an id of zero or less hold characters and not monsters, so they are
                // looked up by template name.
                if (slot.monsterId <= 0) {
                    angels += slot.prefab == std::string(battle::TemplateFolders::kNeutrals) + "Angel";
                    EXPECT_TRUE(Templates::Find(slot.prefab)) << slot.prefab;
                    continue;
                }
                const config::CreatureDef* monster = repository.GetCreatureDef(slot.monsterId);
                // Leaves only this lambda and not the test, so the other rooms are still examined.
                ASSERT_TRUE(monster) << slot.monsterId;
                EXPECT_EQ(monster->chapter, row.chapterNumber) << room << ": " << monster->prefab;
            }
        };
        for (int stage = 0; stage <= row.stages; ++stage) {
            const config::IChapterStagesDef& stages = *chapter.GetChapterStagesDef(stage);
            for (const auto& level : stages.levels) {
                const auto& json = dynamic_cast<const JsonChapterStageLevel&>(*level);
                // One room may serve several stages. It is examined the first time only, so the
                // piece kinds and angels are counted once per room.
                if (!rooms.insert(json.name).second) continue;
                SCOPED_TRACE(json.name);
                Room room = LayOut(repository, chapter.name, json, chapter.height);
                // Four characters tell the kinds apart while dropping most of the size, which is
                // why water shows up below as "Wate" and spikes as "Spik".
                for (const config::MeshInfo& mesh : json.Meshes()) pieces.insert(mesh.descriptor.id->substr(0, 4));
                const auto reachable = room.Reachable();
                // Row 0 is the top, opposite the hero's start in the bottom row of the same
                // column.
                EXPECT_TRUE(reachable.contains({kLevelWidth / 2, 0})) << "the exit cannot be reached";
                EXPECT_TRUE(reachable.contains({kLevelWidth / 2, 1})) << "the characters by the exit";
                expectPlaced(json.name, json.Creatures(), reachable);
                for (const auto& wave : json.waves) expectPlaced(json.name, wave.creatures, reachable);
            }
        }
        EXPECT_THAT(pieces, testing::IsSupersetOf({"Wall", "Wate", "Saw3", "Saw5", "Spik"}));
        EXPECT_GE(rooms.size(), 8u);
        EXPECT_GE(angels, 1) << "an angel stands in one of the chapter's levels";
    }
}

TEST_F(ChapterRoomsTest, EachChapterEndsWithItsLastBossAfterAnEarlierBoss) {
    for (const config::ChapterResource& row : resources.Tables().ChapterResources) {
        SCOPED_TRACE(row.sceneName);
        const config::JsonChapterDef& chapter = *repository.LoadChapterDef(row.sceneName);
        ASSERT_TRUE(chapter.bossDef && chapter.lastBossDef);
        // The last boss is tied to the final stage and to no other.
        EXPECT_THAT(chapter.lastBossDef->stages, testing::ElementsAre(row.stages));
        // Compares addresses: the lookup must return the chapter's own last boss definition and
        // not another that happens to fit the stage.
        EXPECT_EQ(chapter.GetChapterStagesDef(row.stages), &*chapter.lastBossDef);
        std::set<int> bosses;
        for (const config::ChapterBossDef* def : {&*chapter.bossDef, &*chapter.lastBossDef}) {
            EXPECT_TRUE(def->IsMatchType(StageType::Boss));
            // A stage claimed by a boss must resolve to that boss, which would fail if another
            // definition took the same stage first.
            for (const int stage : def->stages) EXPECT_EQ(chapter.GetChapterStagesDef(stage), def) << stage;
            for (const auto& level : def->levels) {
                for (const CreatureInfo& slot : level->Creatures()) {
                    if (const auto* monster = repository.GetCreatureDef(slot.monsterId); monster && monster->isBoss)
                        bosses.insert(monster->id);
                }
            }
        }
        // Ids are collected over both definitions, so reusing one boss for both leaves 1, and a
        // third boss makes 3.
        EXPECT_EQ(bosses.size(), 2u) << "a boss, and a different last boss";
    }
}

TEST_F(ChapterRoomsTest, EverySkillStrikesAFrameBeforeItEndsAndHeroWeaponsHaveNoCooldown) {
    const auto expectTimed = [](const config::SkillDef& skill, const std::string& owner) {
        for (const float stamp : skill.attackTimeStamps) {
            // A skill of 0.5 seconds may strike up to about 0.483. Skills without a positive total
            // time have no end to measure against and are let through.
            if (skill.totalTime > 0) EXPECT_LE(stamp, skill.totalTime - kFrame) << owner << ": " << skill.name;
        }
    };
    for (const config::CreatureDef* monster : repository.GetCreatures()) {
        for (const auto* skills : {&monster->skillDefs, &monster->passiveSkills, &monster->skillsOnDeath}) {
            for (const auto& skill : *skills) expectTimed(*skill, monster->prefab);
        }
    }
    for (const config::PotionResource& weapon : resources.Tables().PotionResources) {
        const config::SkillDef* skill = repository.GetSkillDef(model::HeroStructureEx::FamilyId(weapon.id));
        // Weapons without a skill are passed over here, since only timing is at issue.
        if (!skill) continue;
        EXPECT_EQ(skill->cooldownTime, 0) << skill->name;
        expectTimed(*skill, "hero");
    }
    EXPECT_TRUE(repository.GetSkillDef(8099)) << "the bare-handed hero's pebbles";
}

TEST_F(ChapterRoomsTest, TheCharactersReactToTheHeroThroughTheirInteraction) {
    for (const char* name : {"Angel", "Trainer", "Merchant", "FortuneWheel"}) {
        GameObject& character = Templates::Get(std::string(battle::TemplateFolders::kNeutrals) + name).Instantiate();
        auto* interaction = character.Find<battle::EventInteraction>();
        ASSERT_TRUE(interaction) << name;
        ASSERT_TRUE(interaction->defaultCollider) << name;
        EXPECT_TRUE(interaction->defaultCollider->IsTrigger()) << name;
        // Removed before the next one is made, so the characters don't stand in the scene
        // together.
        character.Destroy();
    }
}

TEST_F(ChapterRoomsTest, TheHeroCarriesEveryWeaponWhoseShotLooksLikeNoOtherAndWearsWhatAbilitiesSwitchOn) {
    RegisterChapterScenes();
    GameObject& hero = Templates::Get("DraskelPrefabs/Hero/CcpHero").Instantiate();
    auto& keeper = hero.Get<battle::HeroWeaponKeeper>();
    // Keyed by family, because the rarities of one weapon may share a shot and would otherwise
    // look like two weapons throwing the same thing.
    std::map<std::string, std::string> shotOfFamily;
    for (const config::PotionResource& weapon : resources.Tables().PotionResources) {
        keeper.Select(weapon.family);
        // The selected index is negative when no carried weapon fits the family.
        EXPECT_GE(keeper.Selected(), 0) << weapon.family;
        const config::SkillDef* skill = repository.GetSkillDef(model::HeroStructureEx::FamilyId(weapon.id));
        // A weapon that throws nothing gets no entry, which is why the count below is lower than
        // the number of weapons.
        if (skill && skill->missileDef) shotOfFamily[weapon.family] = skill->missileDef->prefab;
    }
    std::set<std::string> shots;
    for (const auto& [family, shot] : shotOfFamily) {
        EXPECT_TRUE(Templates::Find(std::string(battle::TemplateFolders::kMissiles) + shot)) << shot;
        EXPECT_TRUE(shots.insert(shot).second) << family << " throws the same as another weapon: " << shot;
    }
    EXPECT_EQ(shots.size(), 3u) << "three of the four weapons throw";

    // Inactive objects must be included here and below, since effects stay switched off until an
    // ability needs them.
    const auto* effects = hero.FindInChildren<battle::HeroEffects>(Inactive::Include);
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->shields);
    EXPECT_TRUE(effects->shields->Find<battle::MissileShield>());
    EXPECT_EQ(effects->shields->Layer(), battle::Layers::kShield);
    for (const Ref<GameObject>& sphere : {effects->fireSphere, effects->iceSphere, effects->poisonSphere}) {
        ASSERT_TRUE(sphere);
        EXPECT_FALSE(sphere->IsActive()) << "until its ability";
        EXPECT_EQ(sphere->FindAllInChildren<battle::EffectOnCollision>(Inactive::Include).size(), 2u);
    }
    ASSERT_TRUE(effects->energySphere);
    EXPECT_EQ(effects->energySphere->FindAllInChildren<battle::ShockOnCollision>(Inactive::Include).size(), 2u);
    EXPECT_TRUE(effects->attackRadius);
    EXPECT_TRUE(effects->circleAttackEffect);
    EXPECT_TRUE(hero.FindInChildren<battle::HeroSkillEffects>(Inactive::Include));

    GameObject& phantom = Templates::Get("DraskelPrefabs/Missiles/PhantomBlade").Instantiate();
    const auto* selector = phantom.FindInChildren<battle::CurrentHeroWeaponSelector>(Inactive::Include);
    ASSERT_NE(selector, nullptr) << "a phantom blade is a copy of the hero's weapon";
    // Both lists must have the same length, so a weapon added to the hero has to be added to the
    // blade too.
    EXPECT_EQ(selector->weapons.size(), keeper.weapons.size());
}

// A monster shows what its skills switch on, and only that: its shields stand ready, switched off, to stop the hero's
// shots.
TEST_F(ChapterRoomsTest, EveryMonsterCarriesTheEffectsThatItsSkillsShow) {
    // Only these two skill classes call for an effect on the monster's body; others are ignored by
    // the lookup below.
    const std::map<config::SkillClass, config::CreatureEffectType> kShown = {
        {config::SkillClass::PeriodicShieldsSkill, config::CreatureEffectType::Shields},
        {config::SkillClass::PeriodicImmunitySkill, config::CreatureEffectType::Immunity}};
    int shielded = 0;
    for (const config::CreatureDef* monster : repository.GetCreatures()) {
        std::set<config::CreatureEffectType> wanted;
        for (const auto* list : {&monster->skillDefs, &monster->passiveSkills, &monster->skillsOnDeath}) {
            for (const auto& skill : *list) {
                if (const auto found = kShown.find(skill->skillType.value()); found != kShown.end())
                    wanted.insert(found->second);
            }
        }
        // Templates are filed by chapter, so a monster of chapter 2 is looked up under Chapter2 in
        // the creature folder.
        GameObject& object =
            Templates::Get(fmt::format("{}Chapter{}/{}", kCreatureFolder, monster->chapter, monster->prefab))
                .Instantiate();
        std::set<config::CreatureEffectType> carried;
        // A monster may lack this component altogether. The carried set then stays empty, which is
        // right only if its skills ask for nothing.
        if (const auto* effects = object.Find<battle::CreatureEffects>()) {
            for (const auto& [type, shown] : effects->effectsByType) {
                ASSERT_TRUE(shown) << monster->prefab;
                EXPECT_FALSE(shown->IsActive()) << monster->prefab << " until its skill";
                carried.insert(type);
                if (type != config::CreatureEffectType::Shields) continue;
                ++shielded;
                EXPECT_TRUE(shown->Find<battle::MissileShield>()) << monster->prefab;
                EXPECT_EQ(shown->Layer(), battle::Layers::kMonsterShield) << monster->prefab;
            }
        }
        // Equality works both ways: an effect that no skill switches on fails just like one that a
        // skill would look for in vain.
        EXPECT_EQ(carried, wanted) << monster->prefab;
        object.Destroy();
    }
    EXPECT_EQ(shielded, 2) << "the Snowman and the Lich";
}

TEST_F(ChapterRoomsTest, EachFlaskInTheHandTakesTheLookOfTheElementThatItsTrailShows) {
    /// A weapon that only names the element of its attack.
    struct Weapon final : battle::IHeroSkill {
        void SetTrail(const std::string& name) override { AttackTypeName = name; }
        void PlaceOnHitEffects(battle::Creature&) override {}
    };
    RegisterChapterScenes();
    GameObject& hero = Templates::Get("DraskelPrefabs/Hero/CcpHero").Instantiate();
    const auto& keeper = hero.Get<battle::HeroWeaponKeeper>();
    const auto* glows = keeper.props->Find<battle::MissileTrailKeeper>();
    ASSERT_NE(glows, nullptr);
    // Besides the plain trail there must be at least one element, or the loop below would check
    // nothing.
    ASSERT_GT(glows->trails.size(), 1u);
    // Asks the keeper afresh on each call, so it follows a change of the selected weapon as well
    // as of its material.
    const auto look = [&] {
        const GameObject& model = *keeper.weapons.at(keeper.Selected());
        return model.FindInChildren<MeshRenderer>(Inactive::Include)->SharedMaterial()->name;
    };
    for (const char* family : {"PotionGreen", "PotionBlue"}) {
        Weapon weapon;
        battle::HeroMaker::ApplyEquipment(hero, -1, family, &weapon, false);
        RunFrames();
        EXPECT_EQ(look(), "PlainMaterial") << family << " before any element";
        for (const Ref<GameObject>& trail : glows->trails) {
            // The plain look has just been checked, and its trail is not an element.
            if (trail->Name() == "Plain") continue;
            // The element must be named before the equipment is applied, since that call is what
            // is expected to carry it over to the flask.
            weapon.SetTrail(trail->Name());
            battle::HeroMaker::ApplyEquipment(hero, -1, family, &weapon, false);
            // No frames are run before this, so the new look must be in place when the call
            // returns. Trail and material are tied by name: a trail X needs the material
            // XMaterial.
            EXPECT_EQ(look(), trail->Name() + "Material") << family;
            EXPECT_TRUE(trail->IsActive()) << family;
        }
    }
    console.TakeErrors();
}

TEST_F(ChapterRoomsTest, EverySpecialAttackFindsWhatItLeavesAndShowsInTheChapterScene) {
    RegisterChapterScenes();
    // Pairs each parameter that may name a template with the folder in which that name is looked
    // up.
    const std::pair<const char*, const char*> pieces[] = {
        {"meteorsPrefabName", battle::TemplateFolders::kMissiles},
        {"shardsPrefabName", battle::TemplateFolders::kMissiles},
        {"ghostPrefabName", battle::TemplateFolders::kMissiles},
        {"sealPrefabName", battle::TemplateFolders::kVfx},
        {"explosionPrefabName", battle::TemplateFolders::kVfx},
        {"cloudPrefabName", battle::TemplateFolders::kVfx},
    };
    int found = 0;
    for (const int amulet : {11000, 11100, 11200, 11300}) {
        const config::ActiveSkillDef* def = repository.GetActiveSkillDef(amulet);
        ASSERT_NE(def, nullptr) << amulet;
        for (const auto& [key, folder] : pieces) {
            const std::string name = config::Cfg::GetString(def->customParams, key, "");
            // An amulet doesn't need to use each of these pieces, so an absent parameter is no
            // failure by itself.
            if (name.empty()) continue;
            ++found;
            EXPECT_TRUE(Templates::Find(std::string(folder) + name)) << amulet << ": " << name;
        }
    }
    // The exact count makes up for the skipping above: a misspelt parameter would be passed over
    // in silence, but it would lower this number.
    EXPECT_EQ(found, 6);
    for (const std::string& name : Templates::Names()) {
        if (!name.starts_with(battle::TemplateFolders::kVfx)) continue;
        GameObject& effect = Templates::Get(name).Instantiate();
        // An effect with a callback needs a particle system on the same object to time it.
        if (effect.Find<battle::EffectCallback>())
            EXPECT_TRUE(effect.Find<ParticleSystem>()) << name << " has no timer";
    }
    GameObject& meteor = Templates::Get("DraskelPrefabs/Missiles/HeroMeteor").Instantiate();
    EXPECT_TRUE(meteor.Get<battle::DelayedDamageZone>().isHeroZone) << "it strikes with the hero's damage";
}

// The saw that runs towards the gate starts at its track's near end, runs the track's length along z, and turns round
// for the way back.
TEST_F(ChapterRoomsTest, AVerticalSawRunsTowardsTheGateAndTurnsRoundForTheWayBack) {
    GameObject& track = Templates::Get("Chapter2/PeriodicFeatures/Saw1x3").Instantiate();
    // Placed away from the origin, so that a blade positioned without regard to its track would be
    // noticed.
    track.SetPosition({2, 0, -6});
    const auto& saw = track.Get<battle::VerticalSaw>();
    GameObject& blade = *saw.sawObject;
    // Position and facing are kept as copies to compare with after the blade has moved.
    const Vector3 start = blade.Position();
    const Quaternion facing = blade.Rotation();
    EXPECT_LT(start.z, track.Position().z - 1);
    // Travel time is distance over speed: 2 units at 4 units a second would take 0.5 seconds. The
    // extra 0.1 lets the blade arrive, and it must still be waiting there for the next check.
    RunFor(glm::length(saw.targetMovement) / saw.speed + 0.1);
    EXPECT_NEAR(blade.Position().z - start.z, saw.targetMovement.z, 1e-3f);
    EXPECT_NEAR(blade.Position().x, start.x, 1e-4f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // half a turn gives cos 90° = 0. The same facing would give 1 or -1, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(blade.Rotation(), facing)), 0, 1e-3f) << "it has turned round";
    // The way back begins only after the delay, so that is added to the travel time. The blade
    // must then stand where it began.
    RunFor(saw.revertDelay + glm::length(saw.targetMovement) / saw.speed + 0.1);
    EXPECT_NEAR(blade.Position().z, start.z, 1e-3f);
    EXPECT_TRUE(blade.Find<battle::Spikes>());
}

}  // namespace
}  // namespace zarn::content
