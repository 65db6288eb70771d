/*
 * Checks config loading from raw JSON text up to the repository and the resource tables. The first
 * tests parse literals into records and pin which conversions the typed getters accept. The
 * fixture tests run in a folder of their own: each writes or removes files there, runs a loader,
 * then compares what was stored with the errors the console collected. The asset root is shared by
 * all of them, so the fixture switches it on entry and puts it back on exit.
 */
#include <gmock/gmock.h>

#include "config/cfg.h"
#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "config/json_config_loader.h"
#include "config/resources/data_provider.h"
#include "config/resources/evaluator.h"
#include "engine/core/assets.h"
#include "engine/platform/files.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

CfgRecord Rec(std::string_view json) {
    return JsonConfigLoader::LoadRecFromString(json);
}

TEST(Cfg, AbsentDiffersFromNullAndIntegersFromReals) {
    const CfgRecord rec = Rec(R"({"n": 5, "r": 5.5, "two": 2.0, "t": "5", "null": null, "big": 3000000000,
                                  "yes": "TRUE", "one": 1, "list": [1, 2], "one_rec": {"a": 1}})");
    EXPECT_TRUE(rec.Find("null") && rec.Find("null")->IsNull());
    EXPECT_FALSE(rec.Has("missing"));
    EXPECT_TRUE(rec.Find("n")->If<int64_t>());
    EXPECT_TRUE(rec.Find("two")->If<double>());

    // The text "5" and the real 2.0 convert because both are whole numbers, while 5.5 and
    // 3000000000 (above the 32-bit limit of 2147483647) throw instead of being cut. The default 7
    // stands in for a missing key only: a key that is present but null still throws.
    EXPECT_EQ(Cfg::GetInt(rec, "t"), 5);
    EXPECT_EQ(Cfg::GetInt(rec, "two"), 2);
    EXPECT_EQ(Cfg::GetInt(rec, "missing", 7), 7);
    EXPECT_ANY_THROW(Cfg::GetInt(rec, "r"));
    EXPECT_ANY_THROW(Cfg::GetInt(rec, "big"));
    EXPECT_ANY_THROW(Cfg::GetInt(rec, "null", 7));
    EXPECT_EQ(Cfg::GetFloat(rec, "r"), 5.5f);
    // Numbers are not turned into text: n holds 5, so the default comes back, and GetStringOrThrow
    // below throws for the same key.
    EXPECT_EQ(Cfg::GetString(rec, "n", "d"), "d");
    EXPECT_EQ(Cfg::GetString(rec, "t"), "5");
    // Text in capitals and the number 1 both count as true, but the text "5" is no boolean and
    // throws.
    EXPECT_TRUE(Cfg::GetBool(rec, "yes"));
    EXPECT_TRUE(Cfg::GetBool(rec, "one"));
    EXPECT_ANY_THROW(Cfg::GetBool(rec, "t"));

    EXPECT_EQ(Cfg::GetCollection(rec, "list")->size(), 2u);
    // A lone record is wrapped into a list of one. Null and missing keys give no collection at all
    // rather than an empty one, so callers must test the result before using it. The wrapping does
    // not work backwards: GetRec refuses a list.
    const auto single = Cfg::GetCollection(rec, "one_rec");
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->at(0).If<CfgRecord>());
    EXPECT_FALSE(Cfg::GetCollection(rec, "null"));
    EXPECT_FALSE(Cfg::GetCollection(rec, "missing"));
    EXPECT_TRUE(Cfg::GetRec(rec, "one_rec"));
    EXPECT_FALSE(Cfg::GetRec(rec, "list"));

    try {
        Cfg::GetIntOrThrow(rec, "missing");
        // Reached only when nothing was thrown; without it a getter that accepted the missing key
        // would pass unnoticed.
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), HasSubstr("missing"));
    }
    EXPECT_ANY_THROW(Cfg::GetStringOrThrow(rec, "n"));
    EXPECT_EQ(Cfg::GetEnum(Rec(R"({"k": ""})"), "k", protocol::ResourceRarity::RARE), protocol::ResourceRarity::RARE);
    // A number written as text selects the enum value, here 4 for EPIC, whereas the lower-case
    // name is rejected.
    EXPECT_EQ(Cfg::GetEnum<protocol::ResourceRarity>(Rec(R"({"k": "4"})"), "k"), protocol::ResourceRarity::EPIC);
    EXPECT_ANY_THROW(Cfg::GetEnum<protocol::ResourceRarity>(Rec(R"({"k": "epic"})"), "k"));
}

TEST(Cfg, ATextHoldsOneRecordOrAList) {
    // A single record counts as a list of one, and a null inside an array keeps its place, so the
    // second text yields two items.
    EXPECT_EQ(JsonConfigLoader::LoadCollectionFromString(R"({"a": 1})").size(), 1u);
    EXPECT_EQ(JsonConfigLoader::LoadCollectionFromString(R"([{"a": 1}, null])").size(), 2u);
    EXPECT_THAT(JsonConfigLoader::LoadCollectionFromString(""), IsEmpty());
    EXPECT_ANY_THROW(JsonConfigLoader::LoadCollectionFromString("{"));
    // The single-record loader does not unwrap arrays, not even one with a single item.
    EXPECT_ANY_THROW(JsonConfigLoader::LoadRecFromString("[1]"));
}

/// Assets from a folder of the test's own, beside copies of the shipped tables.
class ConfigFilesTest : public FoundationFixture {
protected:
    ConfigFilesTest() {
        // Copy first, switch the root after: the tests then change only the copies.
        std::filesystem::copy(shipped / "Tables", dataFolder / "Tables", std::filesystem::copy_options::recursive);
        Assets::SetRoot(dataFolder);
    }
    // The root outlives the test, so without this later tests would look for their assets in this
    // test's folder.
    ~ConfigFilesTest() override { Assets::SetRoot(shipped); }

    // Sets the root anew after each write. A test that changes the folder by other means has to
    // repeat that call itself.
    void Write(const std::string& name, std::string_view text) {
        WriteFileAtomically(dataFolder / name, text);
        Assets::SetRoot(dataFolder);
    }

    // Initialised before the constructor body runs, so it still holds the original root; read any
    // later, it would name the test's own folder.
    const std::filesystem::path shipped = Assets::Root();
};

constexpr std::string_view kWeapon =
    R"({"id": 8000, "name": "Sword", "skillType": "Heroic.HeroWeaponSkill", "totalTime": 1})";

TEST_F(ConfigFilesTest, ABadWeaponStopsTheLoadButKeepsTheWeaponsBeforeIt) {
    // Weapon 8000 comes from a.json, 8100 and the nameless 8200 from b.json. The Bow has no
    // totalTime and still loads, so that field is optional, while the name is not.
    Write("Configs/Weapons/a.json", kWeapon);
    Write("Configs/Weapons/b.json", R"([{"id": 8100, "name": "Bow", "skillType": "Heroic.HeroWeaponSkill"},
                                        {"id": 8200, "skillType": "Heroic.HeroWeaponSkill"}])");
    Write("Configs/Weapons/b-draft.json", "not even JSON");
    Write("Configs/Creatures/c.json", R"({"id": 1, "prefab": "Slime", "ai": "Melee"})");
    // This is the registered instance that ProcessAll fills, so the checks below see exactly what
    // the interrupted load left behind.
    ConfigRepository& repository = GameRegister::Get<ConfigRepository>();
    JsonConfigResolver::ProcessAll();

    // One error covers the whole load. Records are counted from one, which makes 8200 record 2 of
    // its file. Weapons stored before the failure are not rolled back, and the creature in c.json
    // is not taken in.
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Failed to load configs: Skill (weapon) name is missing in json record 8200!"));
    EXPECT_THAT(errors[0], HasSubstr("In record 2 of Configs/Weapons/b.json"));
    EXPECT_TRUE(repository.FindSkillDef(8000));
    EXPECT_TRUE(repository.FindSkillDef(8100));
    EXPECT_TRUE(repository.IsCreaturesEmpty());
}

TEST_F(ConfigFilesTest, LoadingTwiceFindsTheFirstWeaponTaken) {
    Write("Configs/Weapons/a.json", kWeapon);
    JsonConfigResolver::ProcessAll();
    // The second pass does not empty the repository first, so weapon 8000 collides with itself.
    // The first pass adds no error, which is why one is expected in total.
    JsonConfigResolver::ProcessAll();
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Duplicate skill (weapon): 8000:Sword and 8000:Sword"));
}

TEST_F(ConfigFilesTest, AMissingDefinitionIsAnError) {
    const ConfigRepository repository;
    // The Get lookups answer an unknown id with nullptr and one logged error each instead of
    // throwing, so callers have to check the pointer.
    EXPECT_EQ(repository.GetCreatureDef(44), nullptr);
    EXPECT_EQ(repository.GetSkillDef(45), nullptr);
    EXPECT_EQ(repository.GetActiveSkillDef(46), nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Creature with id 44 is not found!", "Skill with id 45 is not found!",
                                                  "Active skill with id 46 is not found!"));
}

TEST_F(ConfigFilesTest, MeshRecordsAreCachedPerChapter) {
    Write("Configs/Registries/Marsh.json", R"({"name": "Marsh",
        "obstacles": [{"id": "Log", "prefab": "LogA", "width": 2, "height": 1},
                      {"id": "Log", "prefab": "LogB", "width": 3, "height": 1}],
        "water": [{"id": "Pool", "prefab": "Pool"}]})");
    Write("Configs/Registries/Cave.json", R"({"name": "Cave", "obstacles": [{"id": "Rock", "prefab": "Rock"}]})");
    ConfigRepository repository;
    // The order of these two calls matters: the first request for the missing id returns nullptr,
    // and the same request repeated throws.
    EXPECT_EQ(repository.GetPrefab("Marsh", "Tree"), nullptr);
    EXPECT_ANY_THROW(repository.GetPrefab("Marsh", "Tree"));
    // Two records share the id Log, and the later one answers a lookup by id.
    EXPECT_EQ(repository.GetPrefab("Marsh", "Log")->prefab, "LogB");
    // A prefix before the colon names another registry, so a Marsh lookup can reach a record of
    // Cave.
    EXPECT_EQ(repository.GetPrefab("Marsh", "Cave:Rock")->prefab, "Rock");
    EXPECT_EQ(repository.GetPrefab("Cave", "Rock")->prefab, "Rock");

    // This registry is keyed by shape, not by id, so both logs survive: 2x1, 3x1 and the pool make
    // three entries. The key needs kAnyShape as its matrix because the record gives none.
    const auto& byShape = repository.BuildOrGetPrefabRegistry("Marsh");
    EXPECT_EQ(byShape.size(), 3u);
    const MeshDescriptor wideLog{
        .type = MeshType::obstacle, .width = 3, .height = 1, .matrix = MeshDescriptor::kAnyShape};
    EXPECT_EQ(byShape.at(wideLog).at(0)->prefab, "LogB");
}

TEST_F(ConfigFilesTest, DefinitionDigestsCountLinesByTheirContent) {
    // Rewrites the same file on each call and passes one hash state through all three steps, so
    // two digests differ only through the text.
    const auto digest = [&](std::string_view text) {
        Write("json/common/a.json", text);
        const Evaluator::Hash hash = Evaluator::initializeHash();
        Evaluator().serializeJson(hash);
        return Evaluator::finalizeHashToStr(hash);
    };
    const std::string plain = digest("{\n\"a\": 1,\n\"b\": 2\n}");
    // Carriage returns, indentation, blank lines and the final newline do not count. The order of
    // the lines does, as the swapped pair below shows.
    EXPECT_EQ(digest("{\r\n    \"a\": 1,\n\n  \"b\": 2\n}\n"), plain);
    EXPECT_NE(digest("{\n\"b\": 2\n\"a\": 1,\n}"), plain);
}

TEST_F(ConfigFilesTest, ABadTableRowIsLoggedWithItsTableAndRow) {
    // Each table has one fault: a column name that does not exist in row 2, and a word where a
    // number belongs in row 1.
    Write("Tables/Talents.json", R"([{"id": 1, "name": "Jump"}, {"id": 2, "nmae": "Speed"}])");
    Write("Tables/Chests.json", R"([{"id": 1, "openTimeHours": "three"}])");
    const DataProvider provider = DataProvider::Shipped();
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Can't load data for Talents\r\nThere is no column nmae (row 2)"));
    EXPECT_THAT(errors[1], HasSubstr("Can't load data for Chests"));
    EXPECT_THAT(errors[1], HasSubstr("(row 1)"));
    // One bad row discards its whole table, including the valid row 1, while the other tables
    // still load from the shipped copies.
    EXPECT_THAT(provider.TalentResources, IsEmpty());
    EXPECT_FALSE(provider.AbilityResources.empty());
}

TEST_F(ConfigFilesTest, AMissingTableStopsTheLoad) {
    std::filesystem::remove(dataFolder / "Tables/Heroes.json");
    Assets::SetRoot(dataFolder);
    // A missing file throws, unlike a bad row, which is logged and leaves its table empty.
    EXPECT_ANY_THROW(DataProvider::Shipped());
}

TEST_F(ConfigFilesTest, OnlyEnabledABTestsAreKept) {
    Write("Tables/ABTests.json", R"([{"name": "on", "enabled": true}, {"name": "off", "enabled": false}])");
    const DataProvider provider = DataProvider::Shipped();
    // Disabled rows are dropped during loading, so code that reads this list need not check the
    // flag.
    ASSERT_EQ(provider.ABTestResources.size(), 1u);
    EXPECT_EQ(provider.ABTestResources[0].name, "on");
}

}  // namespace
}  // namespace zarn::test
