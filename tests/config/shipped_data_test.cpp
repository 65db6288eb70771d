/*
 * Loads the shipped config and cross-checks it, so that a row naming a sprite, term, sound, item,
 * scene or skill that can't be found fails here and not during play. The fixture subscribes to
 * console warnings, loads the config, and hands each test the resource manager, the combat
 * repository and the raw tables. Tests mostly walk a table and look up what its rows refer to; a
 * few pin exact counts or roll loot. One test also applies overrides to the loaded resources and
 * reads them back through the same lookups. An ASSERT stands where a later line dereferences the
 * result, an EXPECT where the walk can go on.
 */
#include <gmock/gmock.h>

#include "config/combat/chapter_params.h"
#include "config/combat/drop_layout.h"
#include "config/resources/economy.h"
#include "config/resources/icon_keys.h"
#include "config/resources/payment_helper.h"
#include "config/resources/rarity_helper.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/localization.h"
#include "model/profile/hero_structure_ex.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace protocol;
using ::testing::IsEmpty;

// The helpers are static so that lambdas without a capture, such as the cell visitor in the first
// test, can call them.
class ShippedDataTest : public FoundationFixture {
protected:
    static void ExpectSprite(const std::string& name) { EXPECT_TRUE(Sprites::Exists(name)) << "sprite " << name; }
    static void ExpectTerm(const std::string& term) { EXPECT_TRUE(Localization::HasTerm(term)) << "term " << term; }

    // A group with no sounds passes. Skills, heroes and creatures are all handed in here as sound
    // groups, and only the sound's name is looked up, not its key.
    static void ExpectSounds(const SoundGroup& group) {
        for (const auto& [key, name] : group.sounds) EXPECT_TRUE(Audio::HasSound(name)) << "sound " << name;
    }

    static void ExpectSkills(const SkillDefs& skills) {
        for (const auto& skill : skills) ExpectSounds(*skill);
    }

    // Members are initialised in declaration order, so this has to stay above the load: a warning
    // logged while the config is being read then fails the test too. Moved below, it would hear
    // only what comes after the load.
    Console::Subscription listener = Console::Listen([](const ConsoleMessage& message) {
        if (message.type == LogType::Warning) ADD_FAILURE() << message.text;
    });
    // Has to precede the tables member, which is bound to what this object returns.
    ResourceManager& resources = LoadShippedConfig();
    ConfigRepository& repository = GameRegister::Get<ConfigRepository>();
    const DataProvider& tables = resources.Tables();
};

TEST_F(ShippedDataTest, EveryNamedSpriteAndTermExists) {
    EXPECT_THAT(Sprites::Problems(), IsEmpty());
    EXPECT_THAT(Localization::Problems(), IsEmpty());
    // The outer visit goes over the tables and the inner one over the columns of a row, so a table
    // or column added later is covered without a change here, provided it follows the naming rule
    // below.
    ForEachField(tables, [](auto, const auto& rows) {
        for (const auto& row : rows) {
            ForEachField(row, []<class Cell>(auto column, const Cell& cell) {
                // The visitor is instantiated for each column type, and the string calls below
                // compile only for strings, so the test must be made at compile time.
                if constexpr (std::is_same_v<Cell, std::string>) {
                    // An empty cell means that the row refers to nothing, which is allowed.
                    if (cell.empty()) return;
                    // Icon columns are matched by prefix, so several per row are covered, while
                    // the two term columns must match their names exactly.
                    if (column.Name().starts_with("icon")) ExpectSprite(cell);
                    if (column.Name() == "nameKey" || column.Name() == "descriptionKey") ExpectTerm(cell);
                }
            });
        }
    });

    for (const auto& ability : resources.GetAbilities()) ExpectSprite(ability.name);
    for (const auto& talent : tables.TalentResources) ExpectSprite(talent.name);
    // The sprite belongs to the family and not to the single row, so amulets that share a family
    // ask for the same one.
    for (const auto& amulet : tables.AmuletResources) ExpectSprite(amulet.family + "_CHARGED");
    for (const auto& hero : resources.GetHeroes()) {
        ExpectSprite(hero.name + "Portrait");
        ExpectSprite(EnumName(hero.attackType) + "Icon");
        ExpectSounds(hero);
    }
    // The number is appended to each stem: chapter 2 needs the sprites ZoneChapter2 and
    // ChapterMiniIcon2 and the terms ChapterName2 and ChapterDescription2.
    for (const auto& chapter : tables.ChapterResources) {
        for (const auto* stem : {"ZoneChapter", "ChapterMiniIcon"}) ExpectSprite(stem + ToText(chapter.chapterNumber));
        for (const auto* stem : {"ChapterName", "ChapterDescription"}) ExpectTerm(stem + ToText(chapter.chapterNumber));
    }
    for (const auto type : EnumValues<PaymentType>()) {
        ExpectSprite(PaymentHelper::GetPaymentIconKey(type));
        ExpectSprite(IconsHelper::AdjustBackByPaymentType(type));
    }
    for (const auto kind : EnumValues<AwardKindEnum>()) {
        ExpectSprite(AwardHelper::GetAwardIconKey(kind));
        // A kind whose icon key is the fallback "unknownCurrency" needs no description, though the
        // fallback sprite itself must still exist.
        if (AwardHelper::GetAwardIconKey(kind) != "unknownCurrency") ExpectTerm(EnumName(kind) + "_Description");
    }
    for (const auto rarity : EnumValues<ResourceRarity>()) {
        ExpectSprite(IconsHelper::AdjustEquipmentBackByRarity(rarity));
        // Rarity terms are keyed in lower case, so LEGENDARY is looked up as "legendary".
        ExpectTerm(ToLower(EnumName(rarity)));
    }
}

// Walks the enum and not the table, so an enumerator without a row is caught as well.
TEST_F(ShippedDataTest, EveryItemCanBeDescribedUpgradedFusedAndRerolled) {
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        if (type == CurrencyType::INDEFINITE) continue;
        SCOPED_TRACE(EnumName(type));
        const CurrencyResource* item = resources.FindCurrencyResource(type);
        // Ends the whole test at the first type without a row, because the lines below dereference
        // the pointer.
        ASSERT_TRUE(item);
        // What follows concerns equipment only: stats, levels, families and properties.
        if (item->IsScroll()) continue;
        EXPECT_FALSE(item->StatLines(1, true).empty());
        EXPECT_TRUE(resources.GetCurrencyResource(item->resourceToUpgrade).IsScroll());
        // The level table must reach one row past the rarity's cap. With a cap of 20, for
        // instance, level 21 needs a row.
        EXPECT_TRUE(resources.GetEquipmentLevelResource(RarityHelper::GetLevelCap(item->rarity) + 1));
        // Compares addresses, so family and rarity together must identify one row. If two items
        // shared the pair, the lookup could return only one of them and the other would fail here.
        EXPECT_EQ(resources.GetCurrencyResource(item->family, item->rarity), item);
        EXPECT_TRUE(resources.GetCurrencyResource(item->family, ResourceRarity::LEGENDARY));
        if (const auto* price = resources.GetItemPropertyPriceResource(item->rarity)) {
            // The comparison is strict so that a reroll has something to change to: an item with 3
            // properties needs at least 4 possible ones. A rarity without a price row is not held
            // to this.
            EXPECT_GT(std::ssize(resources.GetPossibleItemProperties(type)), price->propertiesCount);
        }
    }
}

TEST_F(ShippedDataTest, EveryProductThatTheGameAsksForExistsAndCanBePriced) {
    // The literals are joined by the compiler before the split, so each line but the last must end
    // in a space, or its last key would fuse with the first key of the next line.
    std::vector<std::string> keys = Split(
        "chest.gold.1 chest.epic.1 chest.free.1 chest.epic.10 chest.key.epic.10 chest.gold.discount.1 "
        "chest.epic.discount.1 chest.epic.10.discount.1 chest.free.discount.1 coin_exchange.1 life.1 life.2 life.3 "
        "life.4 life.advertising.1 credits.advertising.10 energy.20 energy.5 wheel.advertising.1 wheel.free.1 "
        "ability.spin.1 npc.ability.1 rate.app.reward.1 repeat.chapter.award.1 repeat.chapter.award.ads.1 "
        "repeat.chapter.award.credits.1 coins.growing.1 coins.growing.3 install.draskelo.reward.1 "
        "install.tazzlewood.reward.1 install.ossmire.reward.1 install.glimbar.reward.1",
        " ");
    // A hero with an empty purchase key isn't bought, so no product is expected for it.
    for (const auto& hero : resources.GetHeroes()) {
        if (!hero.purchaseKey.empty()) keys.push_back(hero.purchaseKey);
    }
    for (const std::string& key : keys) EXPECT_TRUE(resources.GetPaymentResource(key)) << key;

    for (const PaymentResource* product : resources.GetPaymentResources()) {
        SCOPED_TRACE(product->paymentKey);
        // The result is dropped on purpose: the call is made for its parsing, where a logged
        // warning fails the test through the fixture's listener.
        PaymentHelper::ExtractPaymentParams(product->paymentParams, 1);
        // Only a product that is not for selling and whose price string is exactly "FREE:0" may go
        // without prices.
        if (product->IsForSelling() || product->priceString != "FREE:0")
            EXPECT_FALSE(product->GetSortedPricesByPriority().empty());
    }
    for (const auto wheel : {FortuneWheelType::FINISH, FortuneWheelType::ADVERTISING}) {
        EXPECT_EQ(resources.GetFortuneWheelResourcesByType(wheel).size(), 8u);
    }
}

TEST_F(ShippedDataTest, ProgressionHasNoGaps) {
    for (const auto type : EnumValues<AbilityType>()) EXPECT_TRUE(resources.GetAbility(type)) << EnumName(type);
    // Each talent adds one row fewer than it has upgrades, since its first entry needs no level
    // row. Two talents with 5 and 3 upgrades would need 4 + 2 = 6 rows.
    size_t talentLevels = 0;
    for (const auto type : EnumValues<TalentType>()) {
        ASSERT_TRUE(resources.GetTalentResource(type));
        talentLevels += resources.GetTalentResource(type)->levelUpgrades.size() - 1;
    }
    EXPECT_EQ(tables.TalentLevelResources.size(), talentLevels);
    // Looks at the last row only, so it covers the table as long as the caps don't fall from row
    // to row.
    EXPECT_LE(tables.TalentLevelResources.back().levelCap, resources.GetMaxProfileLvl());
    // Stops one short of the maximum, as the last level has no next one to gain experience for.
    for (int level = 1; level < resources.GetMaxProfileLvl(); ++level) EXPECT_GT(resources.GetExperience(level), 0);
    for (const auto& reward : resources.GetStageRewardResources()) {
        EXPECT_LE(reward.stage, resources.GetChapterById(reward.chapter).stages);
    }
    for (int round = 1; round <= GameSettings::LevelsInRun; ++round) {
        const auto* won = resources.GetRunLevelRewards(round, true, 2);
        // Both the won and the lost row must exist. The assertion also guards the dereference of
        // the won row just below.
        ASSERT_TRUE(won && resources.GetRunLevelRewards(round, false, -1));
        EXPECT_TRUE(resources.GetChestResource(won->maxChestId));
        // A level suits a beginner when it opens at level 1 or lower, isn't "Hard", and lists this
        // round among its indexes.
        const auto suitsBeginner = [&](const EpisodeLevelResource& level) {
            return level.minLevel <= 1 && level.difficulty != "Hard" &&
                   std::ranges::count(level.availableIndexes, round);
        };
        // Asking for as many candidates per round as there are rounds means that a run can be
        // filled without a repeat: even if the other rounds have each taken one, at least one is
        // left for this round.
        EXPECT_GE(std::ranges::count_if(resources.GetEpisodeLevels(), suitsBeginner), GameSettings::LevelsInRun);
    }
}

TEST_F(ShippedDataTest, NoRowNamesWhatTheTablesLack) {
    // The item id is read as a currency type only for scrolls and equipment, so awards of other
    // kinds are passed over.
    const auto expectItems = [&](const Awards& awards) {
        for (const auto& award : awards) {
            if (award.awardKind == AwardKindEnum::SCROLL || award.awardKind == AwardKindEnum::EQUIPMENT)
                EXPECT_TRUE(resources.FindCurrencyResource(static_cast<CurrencyType>(award.itemId))) << award.itemId;
        }
    };
    for (const auto& level : tables.LevelExpResources) expectItems(level.awards);
    for (const auto& reward : resources.GetStageRewardResources()) expectItems(reward.awards);
    for (const auto* product : resources.GetPaymentResources()) {
        for (const auto& param : PaymentHelper::ExtractPaymentParams(product->paymentParams, 1)) {
            // The value of a SKIN parameter is a hero's id written as text.
            if (param.Key == "SKIN") EXPECT_TRUE(resources.GetHeroResource(Parse<int>(param.Value))) << param.Value;
        }
    }
    for (const auto& row : tables.SandboxSettingsResources) EXPECT_TRUE(resources.GetChapterSceneByNumber(row.chapter));
    for (const auto& row : tables.ChapterLootResources)
        EXPECT_TRUE(resources.GetChapterSceneByNumber(row.chapterNumber));
    for (const auto& level : resources.GetEpisodeLevels()) {
        // Episode levels are stored as JSON under courses, one file per scene name.
        EXPECT_TRUE(Assets::Exists("courses/" + level.sceneName + ".json")) << level.sceneName;
        for (const int episode : level.episodes) EXPECT_TRUE(resources.GetEpisodeSceneByNumber(episode)) << episode;
    }
    // With both numbers equal, a lookup by id and a lookup by chapter number lead to the same
    // scene.
    for (const auto& scene : resources.GetScenes()) EXPECT_EQ(scene.id, scene.chapterNumber);
    for (const auto& property : tables.ItemProperties) {
        EXPECT_FALSE(property.slotCategories.empty());
        for (const auto rarity :
             {ResourceRarity::RARE, ResourceRarity::EPIC, ResourceRarity::ANCIENT, ResourceRarity::LEGENDARY}) {
            const std::string range = property.GetRangeByRarity(rarity);
            // An empty range means that the property has no values at this rarity.
            if (range.empty()) continue;
            const std::vector<std::string> ends = Split(range, "-");
            // A range is two whole numbers joined by a hyphen: "10-25" splits into 10 and 25. A
            // lone "10" yields one part and fails on the size, before the second part would be
            // read.
            EXPECT_TRUE(ends.size() == 2 && TryParse<int>(ends[0]) && TryParse<int>(ends[1])) << range;
        }
    }
}

// These counts are pinned on purpose: adding a chapter, chest, hero or A/B test to the tables
// means updating the number here as well.
TEST_F(ShippedDataTest, TheCatalogueHasWhatTheGameIsBuiltAround) {
    EXPECT_EQ(tables.ChapterResources.size(), 3u);
    EXPECT_EQ(tables.TalentResources.size(), EnumValues<TalentType>().size());
    EXPECT_EQ(tables.AbilityResources.size(), EnumValues<AbilityType>().size());
    // No ability may be restricted to particular heroes.
    for (const auto& ability : resources.GetAbilities()) EXPECT_TRUE(ability.heroIds.empty()) << ability.name;
    EXPECT_EQ(tables.ChestResources.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(resources.GetHeroes(), [](const auto& hero) { return !hero.purchaseKey.empty(); }),
              1);
    EXPECT_EQ(resources.GetHeroes().size(), 3u);
    std::set<std::string> tests;
    // The insertion reports false for a name already seen, so the final size counts distinct
    // tests.
    for (const auto& test : tables.ABTestResources) EXPECT_TRUE(tests.insert(test.name).second) << test.name;
    EXPECT_EQ(tests.size(), 2u);

    for (const PaymentResource* product : resources.GetPaymentResources()) {
        if (!product->IsForSelling()) continue;
        for (const char* kind : {"CASH", "FREE", "ENERGY"})
            EXPECT_FALSE(PaymentResource::ExtractPriceString(product->priceString).contains(kind))
                << product->paymentKey;
    }
    EXPECT_EQ(resources.GetPaymentResource("repeat.chapter.award.credits.1")->priceString, "CREDITS:0");
}

// Changes the loaded resources in place of a server, then reads them back through the ordinary
// lookups.
TEST_F(ShippedDataTest, AHandshakeRepricesAProductAndHardensAChapter) {
    PaymentStructure price;
    price.paymentKey = "energy.20";
    price.priceString = "CREDITS:25";
    price.paymentParams = "ENERGY:20";
    price.isActive = true;
    resources.InitPaymentsDiffResources({price});
    // The whole list is compared, so the shipped price must be replaced and not kept beside the
    // new one.
    EXPECT_EQ(resources.GetPaymentResource("energy.20")->GetSortedPricesByPriority(),
              (std::vector<PriceByPriority>{{WithdrawKindEnum::CREDITS, 25}}));

    // The reference is taken before the update and read again after it, so the override must reach
    // this very row. Replacing the row with a new object would break code that holds on to the old
    // one.
    const ChapterResource& chapter = *resources.GetChapterSceneByNumber(1);
    const int before = ChapterParams::FromSceneResource(chapter).enemyHp.GetValue(0);
    SceneStructure scene;
    scene.chapterNumber = 1;
    // At level 0 no growth has been applied yet, so the expected health is the initial 40 alone.
    scene.enemyHpSettings = R"({"initial": 40, "growth": 5, "growthLevels": "2"})";
    resources.UpdateDifficultyParamsFromServer({scene}, {}, std::nullopt);
    // Shows that the shipped value wasn't 40 already, in which case the next line would prove
    // nothing.
    EXPECT_NE(before, 40);
    EXPECT_EQ(ChapterParams::FromSceneResource(chapter).enemyHp.GetValue(0), 40);
    EXPECT_EQ(ChapterParams::FromSceneResource(*resources.GetChapterSceneByNumber(2)).enemyHp.GetValue(0),
              ChapterParams::FromSceneResource(resources.Tables().ChapterResources[1]).enemyHp.GetValue(0));
}

TEST_F(ShippedDataTest, ARunsLootFollowsItsTable) {
    for (const ChapterResource& chapter : tables.ChapterResources) {
        for (const int playerLevel : {1, 30}) {
            const ChapterLootConfig& loot = *resources.GetLootConfig(chapter.chapterNumber, playerLevel);
            DropLayout layout;
            // Each amount is rolled once and kept, because the totals at the end are compared with
            // these very numbers and a second roll could differ.
            const int scrolls = loot.scrollDropSlot.DiceDropAmount();
            const int items = loot.equipDropSlot.DiceDropAmount();
            const int bossItems = loot.finalBossDropSlot.DiceDropAmount();
            layout.PreDistributeItems(scrolls, loot.scrollDropSlot.dropChances, loot.stageChances);
            layout.PreDistributeItems(items, loot.equipDropSlot.dropChances, loot.stageChances);
            // Boss items go to the last stage alone, while the two calls above spread theirs by
            // the stage chances. All three fill the same layout.
            layout.PreDistributeItemsForStage(bossItems, loot.finalBossDropSlot.dropChances, chapter.stages);

            const auto allowed = [](const DropSlotParams& slot, CurrencyType item) {
                return std::ranges::count(slot.dropChances.Values(), item, &DropChances::Entry::value) > 0;
            };
            int laidScrolls = 0;
            int laidItems = 0;
            // Counting covers stages 1 up to the last, so an item laid outside that range shows up
            // as a shortfall in the totals below.
            for (int stage = 1; stage <= chapter.stages; ++stage) {
                for (const ILootItem& item : layout.GetDropByStage(stage)) {
                    if (const auto* scroll = std::get_if<ScrollItem>(&item)) {
                        ++laidScrolls;
                        EXPECT_TRUE(allowed(loot.scrollDropSlot, scroll->currency));
                    } else {
                        // A loot item that is neither a scroll nor equipment would make this
                        // throw.
                        const auto& equipment = std::get<EquipmentItem>(item);
                        ++laidItems;
                        EXPECT_EQ(equipment.level, 1);
                        // The last stage mixes ordinary and boss drops, so an item there may come
                        // from either slot. On earlier stages only the ordinary one will do.
                        EXPECT_TRUE(allowed(loot.equipDropSlot, equipment.currency) ||
                                    (stage == chapter.stages && allowed(loot.finalBossDropSlot, equipment.currency)));
                    }
                }
            }
            // Equality catches both an item lost and one laid twice.
            EXPECT_EQ(laidScrolls, scrolls);
            EXPECT_EQ(laidItems, items + bossItems);
            EXPECT_GE(loot.scrollDropSlot.GetMinPossibleAmount(), 1) << "a chapter always gives scrolls";
        }
    }
}

TEST_F(ShippedDataTest, EveryWeaponAndAmuletHasItsSkill) {
    // Starts with the two skills that no weapon row supplies: the bare-handed one and the one that
    // the phantom weapon ability names in its values. A set is used because weapons of one family
    // share an id and need checking only once.
    std::set<int> ids = {
        model::HeroStructureEx::kUnarmedSkillId,
        static_cast<int>(resources.GetAbility(AbilityType::PhantomWeapon)->values.at("passiveSkillId"))};
    for (const auto& weapon : tables.PotionResources) ids.insert(model::HeroStructureEx::FamilyId(weapon.id));
    for (const int id : ids) {
        const SkillDef* skill = repository.GetSkillDef(id);
        ASSERT_TRUE(skill);
        ExpectSounds(*skill);
        if (skill->weaponFeatureDef) ExpectTerm(skill->weaponFeatureDef->descriptionKey);
    }
    for (const auto& amulet : tables.AmuletResources) EXPECT_TRUE(repository.GetActiveSkillDef(amulet.id));
    for (const CreatureDef* monster : repository.GetCreatures()) {
        ExpectSounds(*monster);
        for (const auto* skills : {&monster->skillDefs, &monster->skillsOnDeath, &monster->passiveSkills})
            ExpectSkills(*skills);
    }
}

TEST_F(ShippedDataTest, EveryEpicWeaponHasAFeatureOfItsOwnAndChaptersDropIt) {
    std::set<FeatureClass> features;
    std::set<SkillClass> kinds;
    for (const auto& weapon : tables.PotionResources) {
        if (weapon.rarity != ResourceRarity::EPIC) continue;
        const SkillDef& skill = *repository.GetSkillDef(model::HeroStructureEx::FamilyId(weapon.id));
        // A skill without a type counts as MeleeWeaponSkill, which isn't in the set expected at
        // the end, so an epic weapon with an untyped skill fails there.
        kinds.insert(skill.skillType.value_or(SkillClass::MeleeWeaponSkill));
        ASSERT_TRUE(skill.weaponFeatureDef) << weapon.id;
        ASSERT_TRUE(skill.weaponFeatureDef->controllClass) << weapon.id;
        // The insertion fails for a feature class already seen, so two epic weapons can't share
        // one.
        EXPECT_TRUE(features.insert(*skill.weaponFeatureDef->controllClass).second) << weapon.id;

        bool drops = false;
        for (const ChapterResource& chapter : tables.ChapterResources) {
            for (const int playerLevel : {1, 30}) {
                const ChapterLootConfig& loot = *resources.GetLootConfig(chapter.chapterNumber, playerLevel);
                for (const DropSlotParams* slot : {&loot.equipDropSlot, &loot.finalBossDropSlot}) {
                    // Families are compared and not ids, so a drop of the weapon in another rarity
                    // counts too. One hit in either slot, at either level, in some chapter is
                    // enough.
                    drops |= std::ranges::any_of(slot->dropChances.Values(), [&](const DropChances::Entry& entry) {
                        return model::HeroStructureEx::FamilyId(static_cast<int>(entry.value)) ==
                               model::HeroStructureEx::FamilyId(weapon.id);
                    });
                }
            }
        }
        EXPECT_TRUE(drops) << weapon.id << " is found in no chapter";
    }
    // The sets must be equal: both kinds have to occur among the epic weapons, and no third.
    EXPECT_EQ(kinds, (std::set<SkillClass>{SkillClass::HeroWeaponSkill, SkillClass::HeroMeleeSkill}));
}

TEST_F(ShippedDataTest, EveryChapterCanBePlayedToItsLastStage) {
    const auto expectMonsters = [&](std::span<const CreatureInfo> placed) {
        // An id of zero or less doesn't refer to a creature definition, so it is let through.
        for (const CreatureInfo& info : placed)
            EXPECT_TRUE(info.monsterId <= 0 || repository.GetCreatureDef(info.monsterId));
    };
    for (const ChapterResource& row : tables.ChapterResources) {
        SCOPED_TRACE(row.sceneName);
        EXPECT_EQ(row.id, row.chapterNumber);
        EXPECT_EQ(resources.GetSceneById(row.id).expBonus, row.expBonus);
        EXPECT_EQ(resources.GetSceneById(row.id).stages, row.stages);
        EXPECT_GT(FastBattleParams::Of(row).coinsLoot, 0);
        // Called only to have the row's parameters parsed; a warning on the way fails the test.
        ChapterParams::FromSceneResource(row);
        EXPECT_TRUE(Audio::HasPlaylist(row.ambientPlaylist));
        for (const auto& chance : resources.GetLootConfig(row.chapterNumber, 1)->stageChances.Values()) {
            EXPECT_TRUE(1 <= chance.value && chance.value <= row.stages);
        }

        const JsonChapterDef& chapter = *repository.LoadChapterDef(row.sceneName);
        // Together with the loop below, this ties the chapter's file to the table: stages 0 up to
        // the row's number exist, and the next one doesn't.
        EXPECT_FALSE(chapter.StageExists(row.stages + 1));
        // Stage 0 is the start stage, and it must be the only one of that type.
        for (int stage = 0; stage <= row.stages; ++stage) {
            const auto* stages = chapter.GetChapterStagesDef(stage);
            ASSERT_TRUE(stages && !stages->levels.empty()) << "stage " << stage;
            EXPECT_EQ(stages->IsMatchType(StageType::Start), stage == 0);
            for (const auto& level : stages->levels) {
                expectMonsters(level->Creatures());
                // Waves belong to the JSON level type only. The cast is to a reference, so a level
                // of another type throws and fails the test.
                for (const auto& wave : dynamic_cast<JsonChapterStageLevel&>(*level).waves)
                    expectMonsters(wave.creatures);
                for (const MeshInfo& mesh : level->Meshes())
                    EXPECT_TRUE(repository.GetPrefab(chapter.name, mesh.descriptor.id.value()));
            }
        }
    }
}

}  // namespace
}  // namespace zarn::test
