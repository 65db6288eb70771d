/*
 * Checks how a profile's talents and worn items become the numbers a hero fights and races with.
 * The fixture fills small resource tables and two weapon skills, and each test changes the profile
 * and then loads fresh parameters from it. The expected values show which bonuses add, which
 * multiply and how fractions are rounded, so a change to the order of the loading steps shows up
 * here. Item properties are applied as a separate step after loading.
 */
#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "config/json_config_loader.h"
#include "config/resources/resource_manager.h"
#include "model/profile/params_loaders.h"
#include "model/profile/user_profile.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace model;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A few talents and one item of each kind, with round numbers. The blue potion is a sword, the green one a bow.
class HeroParamsTest : public FoundationFixture {
protected:
    HeroParamsTest() {
        DataProvider tables;
        // The string lists one value for each talent level, separated by commas.
        const auto talent = [&](TalentType type, std::string values) {
            tables.TalentResources.push_back(
                {.id = static_cast<int16_t>(type), .levelUpgradesParams = std::move(values)});
        };
        talent(TalentType::ATTACK, "10, 20");
        talent(TalentType::HEALTH, "50");
        talent(TalentType::MASTERY, "5");
        talent(TalentType::SPEED_BONUS, "10");
        talent(TalentType::ACCELERATION_BONUS, "20");
        talent(TalentType::ENHANCE_EQUIPMENT, "50");

        tables.PotionResources.resize(2);
        // Both potions get the same stats, so any difference between the sword and the bow in the
        // tests comes from their skills.
        for (auto& [potion, name] : {std::pair{&tables.PotionResources[0], "POTION_BLUE"},
                                     std::pair{&tables.PotionResources[1], "POTION_GREEN"}}) {
            potion->currencyTypeKey = name;
            potion->id = static_cast<int16_t>(ParseEnum<CurrencyType>(name));
            potion->attack = 100;
            potion->attackPerLevel = 10;
            potion->damageModifier = 1.5f;
            potion->attackSpeed = 1.25f;
            potion->critDamage = 150;
            potion->accelerationBonus = 10;
        }
        auto& socks = tables.SocksResources.emplace_back();
        socks.id = 10000;
        socks.currencyTypeKey = "SOCKS_BLUE";
        socks.maxHp = 100;
        socks.healBonus = 20;
        socks.collisionsProtection = 10;
        socks.speedBonus = 15;
        auto& belt = tables.BeltResources.emplace_back();
        belt.id = 7000;
        belt.currencyTypeKey = "BELT_LEATHER";
        belt.hpBonus = 10;
        belt.critBonus = 10;
        belt.damageAirBonus = 2.5f;
        belt.damageGroundBonus = 3.5f;
        belt.obtainedCoinsBonus = 20;
        auto& ring = tables.RingResources.emplace_back();
        ring.id = 9000;
        ring.currencyTypeKey = "RING_DRAGON";
        ring.hpBonus = 5;
        ring.attackSpeed = 10;
        auto& amulet = tables.AmuletResources.emplace_back();
        amulet.id = 11000;
        amulet.currencyTypeKey = "AMULET_MOON";
        amulet.elementalDamage = 30;
        amulet.elementalDamagePerLevel = 5;
        amulet.bossDamageBonus = 20;
        amulet.heartChanceBonus = 4;
        // The tables are moved away here, so every row has to be filled in before this line.
        resources.Initialize(std::move(tables));

        SkillDef sword{.id = 8000, .name = "Sword"};
        // Only the sword names a base speed. The bow has a missile instead and keeps the usual
        // pace of 1.6.
        sword.customParams = JsonConfigLoader::LoadRecFromString(R"({"baseSpeed": 2.0})");
        repository.AddSkillDef(std::move(sword));
        SkillDef bow{.id = 8100, .name = "Bow"};
        bow.missileDef.emplace();
        repository.AddSkillDef(std::move(bow));

        profile.UnlockSkin(1);
    }

    // Loads anew on each call, so a test sees its latest change to the profile without
    // recalculating the profile's own parameters.
    HeroParams Params() const { return loader.FromHeroStructure(profile.GetCurrentHeroStructure(), profile); }

    void Wear(EquipmentType slot, CurrencyType item, int level) {
        // Writes straight into the slot and does not check that the item belongs there, which lets
        // a test wear an item in the wrong slot.
        profile.equipments[EquipmentTypeX::Ix(slot)] = EquipmentItem(item, level);
    }

    ResourceManager& resources = GameRegister::Get<ResourceManager>();
    ConfigRepository& repository = GameRegister::Get<ConfigRepository>();
    HeroParamsLoader loader;
    UserProfile profile;
};

TEST_F(HeroParamsTest, ANewHeroHasTheBaseNumbers) {
    const HeroParams params = Params();
    EXPECT_EQ(params.maxHp, 500);
    EXPECT_EQ(params.moveSpeed, 6);
    EXPECT_EQ(params.combatHeal, 125);
    EXPECT_EQ(params.GetTotalDamage(), 125);
    EXPECT_EQ(params.GetAttackSpeed(), 1.6f);
    EXPECT_EQ(params.critChance, 0.2f);
    EXPECT_EQ(params.critBonus, 2);
    EXPECT_EQ(params.maxLevel, 11);
    // Without a rage bonus, the share of hit points left makes no difference.
    EXPECT_EQ(params.GetTotalDamage(0.3f), 125);
    // The skill id used when no potion is worn.
    EXPECT_EQ(HeroStructureEx::GetPotionSkillId(profile.GetCurrentHeroStructure()), 8099);
}

TEST_F(HeroParamsTest, TalentsAddTheirValueAtTheirLevel) {
    profile.SetTalent(TalentType::ATTACK, 2);
    profile.SetTalent(TalentType::HEALTH, 1);
    profile.SetTalent(TalentType::MASTERY, 1);
    profile.SetTalent(TalentType::SPEED_BONUS, 4);
    const HeroParams params = Params();
    // Level 2 adds its own value of 20 to the base 125. The values of lower levels are not summed,
    // which would give 155.
    EXPECT_EQ(params.GetBaseDamage(), 145);
    EXPECT_EQ(params.maxHp, 550);
    EXPECT_FLOAT_EQ(params.critChance, 0.25f);
    // The speed talent does not change the pace in battle; it counts in the race parameters.
    EXPECT_EQ(params.moveSpeedModifier, 1);
}

TEST_F(HeroParamsTest, AWeaponSetsDamagePaceAndCriticalBonus) {
    Wear(EquipmentType::POTION, CurrencyType::POTION_BLUE, 3);
    HeroParams sword = Params();
    // Level 1 is the plain 100 and each further level adds 10, so level 3 gives 120.
    EXPECT_EQ(sword.weaponDamage, 120);
    // The weapon's modifier covers the hero's base damage too: (125 + 120) * 1.5 = 367.5, rounded
    // to 368.
    EXPECT_EQ(sword.GetTotalDamage(), 368);
    // The sword's base speed of 2.0 times the potion's 1.25.
    EXPECT_FLOAT_EQ(sword.attackSpeed, 2.5f);
    EXPECT_FLOAT_EQ(sword.critBonus, 2.5f);
    EXPECT_EQ(sword.generalDamageReductionFixed, 60);

    Wear(EquipmentType::BELT, CurrencyType::BELT_LEATHER, 0);
    // The belt's 10 percent multiplies the sword's 2.5. An item at level 0 already gives its
    // bonus.
    EXPECT_FLOAT_EQ(Params().critBonus, 2.75f);

    Wear(EquipmentType::POTION, CurrencyType::POTION_GREEN, 1);
    const HeroParams bow = Params();
    // The fixed reduction came with the sword and is gone once the bow takes its slot.
    EXPECT_EQ(bow.generalDamageReductionFixed, 0);
    // The usual 1.6 times the same 1.25, as the bow's skill sets no base speed.
    EXPECT_FLOAT_EQ(bow.attackSpeed, 2.0f);
}

TEST_F(HeroParamsTest, BeltAndRingMultiplyTheHitPointsBuiltBeforeThem) {
    profile.SetTalent(TalentType::HEALTH, 1);
    Wear(EquipmentType::SOCKS, CurrencyType::SOCKS_BLUE, 1);
    // The base 500, 50 from the talent and 110 from socks at level 1. Socks at level 0 give 100,
    // unlike potions, whose level 1 is the plain value.
    EXPECT_EQ(Params().maxHp, 660);
    Wear(EquipmentType::BELT, CurrencyType::BELT_LEATHER, 0);
    Wear(EquipmentType::RING, CurrencyType::RING_DRAGON, 1);
    const HeroParams params = Params();
    // The percentages are applied one after the other: 660 * 1.1 = 726, then 726 * 1.05 = 762.3.
    // Adding them up first would give 759.
    EXPECT_EQ(params.maxHp, 762);
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(params.airBonus, 2);
    EXPECT_EQ(params.groundBonus, 4);
    EXPECT_FLOAT_EQ(params.attackSpeedBonus, 1.1f);
    EXPECT_FLOAT_EQ(params.coinBonus, 1.2f);
    EXPECT_FLOAT_EQ(params.collisionDamageReduction, 0.1f);
    // The socks' 20 percent raises the base heal of 125. The heal does not follow the larger
    // maximum of hit points.
    EXPECT_EQ(params.GetCombatHeal(), 150);
}

TEST_F(HeroParamsTest, TheEquipmentTalentRaisesWhatIsWornButTheAmulet) {
    profile.SetTalent(TalentType::ENHANCE_EQUIPMENT, 1);
    Wear(EquipmentType::POTION, CurrencyType::POTION_BLUE, 1);
    Wear(EquipmentType::SOCKS, CurrencyType::SOCKS_BLUE, 0);
    Wear(EquipmentType::AMULET, CurrencyType::AMULET_MOON, 3);
    const HeroParams params = Params();
    EXPECT_FLOAT_EQ(params.equipBonus, 1.5f);
    // The talent's 50 percent turns the potion's 100 into 150.
    EXPECT_EQ(params.weaponDamage, 150);
    EXPECT_EQ(params.maxHp, 650);
    // The heal bonus grows as well, from 20 to 30 percent: 125 * 1.3 = 162.5, cut to 162.
    EXPECT_EQ(params.GetCombatHeal(), 162);
    // At level 3 the amulet gives 30 + 2 * 5 = 40. Raised by the talent it would be 60.
    EXPECT_EQ(params.elementalBonus, 40);
    EXPECT_FLOAT_EQ(params.bossDamageModifier, 1.2f);
    EXPECT_FLOAT_EQ(params.heartChanceBonus, 0.04f);
}

TEST_F(HeroParamsTest, AnItemInTheWrongSlotAddsNothing) {
    Wear(EquipmentType::POTION, CurrencyType::RING_DRAGON, 1);
    Wear(EquipmentType::BELT, CurrencyType::SOCKS_BLUE, 1);
    Wear(EquipmentType::RING, CurrencyType::RING_DRAGON, 1);
    const HeroParams params = Params();
    EXPECT_EQ(params.weaponDamage, 0);
    // Only the ring in its own slot counts, adding 5 percent to 500. The same kind of ring in the
    // potion slot gives no damage and no hit points.
    EXPECT_EQ(params.maxHp, 525);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Could not find weapon resource with id RING_DRAGON",
                                                  "Could not find armor resource with id SOCKS_BLUE"));
}

TEST_F(HeroParamsTest, ItemPropertiesCountOnlyInBattle) {
    EquipmentItem ring(CurrencyType::RING_DRAGON, 1);
    for (const auto& [id, value] : {std::pair{2, 50}, {7, 500}, {3, 250}, {99, 1}}) {
        ItemProperty property;
        property.id = static_cast<int16_t>(id);
        property.value = static_cast<int16_t>(value);
        ring.props.push_back(property);
    }
    profile.SetTalent(TalentType::ENHANCE_EQUIPMENT, 1);
    profile.SetEquipmentItem(EquipmentType::RING, ring);
    // The profile's own parameters keep the base chance although the ring is worn, since its
    // properties are left out of them.
    EXPECT_FLOAT_EQ(profile.heroParams.critChance, 0.2f);

    HeroParams battle = Params();
    // Changes the loaded parameters in place, after the talents and items are already in them.
    ItemPropertyService::ApplyToHeroParams(profile.GetCurrentHeroStructure(), battle);
    EXPECT_FLOAT_EQ(battle.critChance, 0.25f);
    EXPECT_FLOAT_EQ(battle.critBonus, 2.25f);
    // A missing hero structure is logged and does not throw.
    ItemPropertyService::ApplyToHeroParams(std::nullopt, battle);
    EXPECT_THAT(console.Text(), HasSubstr("ApplyToHeroParams: heroStruct is null!"));
}

TEST_F(HeroParamsTest, RageGrowsAsTheHeroWeakens) {
    HeroParams params = Params();
    params.rageBonus = 2;
    EXPECT_EQ(params.GetTotalDamage(1), 125);
    // The bonus grows in step with the hit points lost. Half of them gone gives 125 * 1.5 = 187.5,
    // which is cut to 187, and at none left the full factor of 2 applies.
    EXPECT_EQ(params.GetTotalDamage(0.5f), 187);
    EXPECT_EQ(params.GetTotalDamage(0), 250);
}

TEST_F(HeroParamsTest, RaceBonusesComeFromTalentsAndItems) {
    const CharacterParamsLoader race;
    EXPECT_EQ(race.FromUserProfile(profile).ToString(),
              "speedBonus: 0, accelerationBonus: 0, jumpHeightBonus: 0, stunReduction: 0, boostBonus: 0");
    profile.SetTalent(TalentType::SPEED_BONUS, 1);
    profile.SetTalent(TalentType::ACCELERATION_BONUS, 1);
    Wear(EquipmentType::SOCKS, CurrencyType::SOCKS_BLUE, 0);
    Wear(EquipmentType::POTION, CurrencyType::POTION_BLUE, 0);
    const CharacterParams params = race.FromUserProfile(profile);
    // Percentages from both sources add up: 10 from the talent and 15 from the socks.
    EXPECT_FLOAT_EQ(params.speedBonus, 0.25f);
    // Here 20 come from the talent and 10 from the potion, which counts even at level 0.
    EXPECT_FLOAT_EQ(params.accelerationBonus, 0.3f);
    EXPECT_EQ(params.jumpHeightBonus, 0);

    // The items above were written straight into their slots, so the profile is told to
    // recalculate before its stored race parameters are compared.
    profile.RecalculateParameters();
    EXPECT_EQ(profile.charParams, params);
}

}  // namespace
}  // namespace zarn::test
