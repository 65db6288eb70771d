/*
 * Checks the rules a UserProfile applies when its values are set, added to or looked up. Changes
 * go through the Set and Add methods, whose limits differ, and the public fields are then read to
 * see what was really stored. Lookups by hero id, item reference, payment name or test group are
 * also tried with values that don't match. Each test gets a fresh profile from the fixture, so
 * nothing carries over between them.
 */
#include "model/profile/user_profile.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace model;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class UserProfileTest : public FoundationFixture {
protected:
    static EquipmentItem Item(CurrencyType currency, int level) { return EquipmentItem(currency, level); }

    UserProfile profile;
};

TEST_F(UserProfileTest, CurrenciesKeepTheirFloors) {
    profile.SetCoins(300);
    // 300 - 500 would be -200, but coins stop at 0.
    profile.AddCoins(-500);
    EXPECT_EQ(profile.coins, 0);
    // The setter keeps a negative balance as given, while adding stops at 0: 3 - 10 gives 0, not
    // -7.
    profile.SetCredits(-5);
    EXPECT_EQ(profile.credits, -5);
    profile.SetCredits(3);
    profile.AddCredits(-10);
    EXPECT_EQ(profile.credits, 0);
    profile.SetEnergy(35);
    // Energy may go below zero, but no further than -20: 35 - 100 would be -65.
    profile.AddEnergy(-100);
    EXPECT_EQ(profile.energy, -20);

    profile.maxRating = 40;
    // A rating above maxRating lifts it from 40 to 50. Lowering the rating afterwards stops at 0
    // and leaves the maximum alone.
    profile.SetRating(50);
    EXPECT_EQ(profile.maxRating, 50);
    profile.SetRating(-10);
    EXPECT_EQ(profile.rating, 0);
    EXPECT_EQ(profile.maxRating, 50);

    profile.chapterProgress = 5;
    // Progress moves forward only, so 3 is ignored when 5 has been reached.
    profile.IncreaseChapterProgress(3);
    EXPECT_EQ(profile.chapterProgress, 5);
    // 44 is 300 - 256, the low eight bits of the value passed.
    profile.SetLevel(300);
    EXPECT_EQ(profile.level, 44);
}

TEST_F(UserProfileTest, ScrollStacksHoldLargeCounts) {
    // 40000 is above 32767, the largest signed 16-bit number, so a count must be held in something
    // wider.
    profile.SetScroll(CurrencyType::RING_SCROLL, 40000);
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::RING_SCROLL), 40000);
    // Setting a count of zero removes the entry, whereas adding -2 to a missing scroll stores -2.
    profile.SetScroll(CurrencyType::RING_SCROLL, 0);
    EXPECT_FALSE(profile.scrolls.contains(CurrencyType::RING_SCROLL));
    profile.AddScroll(CurrencyType::BELT_SCROLL, -2);
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::BELT_SCROLL), -2);
    // The whole map is replaced: the BELT_SCROLL entry is gone and the zero count is skipped,
    // which leaves one entry.
    profile.SetScrolls({ScrollItem(CurrencyType::SOCKS_SCROLL, 4), ScrollItem(CurrencyType::POTION_SCROLL, 0)});
    EXPECT_EQ(profile.scrolls.size(), 1u);
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::SOCKS_SCROLL), 4);

    profile.AddBonus(BonusType::LIFE, 2);
    profile.AddBonus(BonusType::LIFE, -3);
    EXPECT_EQ(profile.GetBonusCount(BonusType::LIFE), -1);
    profile.SetTalent(TalentType::ATTACK, 3);
    profile.SetTalent(TalentType::ATTACK, 0);
    EXPECT_EQ(profile.GetTalentLevelByType(TalentType::ATTACK), 0);
    EXPECT_TRUE(profile.talents.empty());
}

TEST_F(UserProfileTest, OnlyAnUnlockedHeroCanBeChosen) {
    profile.UnlockSkin(1);
    profile.UnlockSkin(2);
    // Hero 7 isn't unlocked, so the choice is refused with an error that lists the unlocked ids,
    // and the current hero is 1.
    profile.SetCurrentHero(7);
    EXPECT_EQ(profile.currentHeroId, 1);
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Cannot set current skin=7, only has unlocked skins [1, 2]\n"));

    profile.SetEquipmentItem(EquipmentType::RING, Item(CurrencyType::RING_RUBY, 3));
    // Hero 2 is unlocked, so a structure comes back, bearing the current hero's id 1 and the ring
    // just put on. Hero 3 is locked and yields nothing.
    const OptionalHero hero = profile.GetHeroStructure(2);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->id, 1);
    EXPECT_EQ(hero->GetEquipmentItem(EquipmentType::RING)->level, 3);
    EXPECT_FALSE(profile.GetHeroStructure(3));
    EXPECT_EQ(profile.GetEquipmentItem(3, EquipmentType::RING), nullptr);
    // Putting on an INDEFINITE item empties the slot.
    profile.SetEquipmentItem(EquipmentType::RING, Item(CurrencyType::INDEFINITE, 1));
    EXPECT_EQ(profile.GetEquipmentItem(EquipmentType::RING), nullptr);
    console.TakeErrors();
}

TEST_F(UserProfileTest, ItemsAreFoundByReference) {
    profile.AddBackpack(Item(CurrencyType::BELT_GREEN, 2));
    profile.AddBackpack(Item(CurrencyType::RING_EYE, 1));
    profile.equipments[0] = Item(CurrencyType::POTION_RED, 4);
    profile.equipments[5] = Item(CurrencyType::RING_EYE, 1);
    std::vector<CurrencyType> all;
    // The backpack comes first and worn items follow in slot order, so the same ring is listed
    // twice.
    for (const EquipmentItem& item : profile.AllObtainedItems()) all.push_back(item.currency);
    EXPECT_THAT(all, ElementsAre(CurrencyType::BELT_GREEN, CurrencyType::RING_EYE, CurrencyType::POTION_RED,
                                 CurrencyType::RING_EYE));

    // Starts at -2, which is neither a position nor the -1 reported for a miss, so a lookup that
    // didn't write it would show.
    int index = -2;
    EquipmentRef worn = EquipmentRef::To(Item(CurrencyType::RING_EYE, 1), EquipmentType::POTION);
    // The same ring is both worn and packed. A reference made with an equipment type finds the
    // worn one, and one made without it finds the backpack's. Comparing addresses shows that the
    // stored item is returned, not a copy.
    EXPECT_EQ(profile.GetItemByRef(worn, &index), &*profile.equipments[5]);
    EXPECT_EQ(index, 5);
    const EquipmentRef packed = EquipmentRef::To(Item(CurrencyType::RING_EYE, 1));
    EXPECT_EQ(profile.GetItemByRef(packed, &index), &profile.backpack[1]);
    EXPECT_EQ(index, 1);
    // This potion is worn but not packed, so a reference without a type misses it.
    EXPECT_EQ(profile.GetItemByRef(EquipmentRef::To(Item(CurrencyType::POTION_RED, 4)), &index), nullptr);
    EXPECT_EQ(index, -1);
    console.TakeErrors();
}

TEST_F(UserProfileTest, AChestTakesTheFirstFreeSlot) {
    profile.chests = {ChestItem(), std::nullopt, std::nullopt, ChestItem()};
    ChestItem chest;
    chest.chestTypeId = 2;
    // Slots 0 and 3 are taken, so the chest lands in slot 1 and its index is set to match.
    profile.AddChest(chest);
    ASSERT_TRUE(profile.chests[1]);
    EXPECT_EQ(profile.chests[1]->index, 1);
    EXPECT_TRUE(profile.HasFreeChestSlot());
    profile.AddChest(chest);
    EXPECT_FALSE(profile.HasFreeChestSlot());
    // With four slots filled the call merely has to return; nothing is checked after it.
    profile.AddChest(chest);
}

TEST_F(UserProfileTest, NamesFallBackToPlaceholders) {
    profile.id = 1234;
    EXPECT_EQ(profile.GetNameOrPlaceholder(), "Player_1234");
    EXPECT_TRUE(profile.HasPlaceholderName());
    // A nickname that equals the generated name still counts as a placeholder.
    profile.nickname = "Player_1234";
    EXPECT_TRUE(profile.HasPlaceholderName());
    profile.nickname = "Mira";
    EXPECT_FALSE(profile.HasPlaceholderName());
    // Without an id the name is built from the first five characters of the device identifier.
    profile.id = 0;
    profile.nickname.clear();
    EXPECT_EQ(profile.GetNameOrPlaceholder(), "Player_" + Device::UniqueIdentifier().substr(0, 5));
    EXPECT_EQ(UserProfile::GetNameOrPlaceholder(77, ""), "Player_77");
}

TEST_F(UserProfileTest, CountersComeFromTheServer) {
    AdsAndOffersStructure counters;
    counters.offerPayments = OrderedMap<std::string, int32_t>{{"offer.1", 1}};
    profile.SetAdsAndOffers(counters);
    EXPECT_EQ(profile.offerPayments.size(), 1u);
    // Passing no counters clears the earlier ones instead of keeping them.
    profile.SetAdsAndOffers(std::nullopt);
    EXPECT_TRUE(profile.offerPayments.empty());

    GuaranteedEpicAwardStatus status;
    status.namePayment = "chest.epic";
    status.countsLeft = 4;
    profile.guaranteedEpicAwardStatus = {status};
    EXPECT_EQ(profile.GetGuaranteedEpicAwardCountsLeft("chest.epic"), 4);
    // Payment names are matched by exact case, unlike the test and group names below.
    EXPECT_EQ(profile.GetGuaranteedEpicAwardCountsLeft("chest.EPIC"), 0);

    profile.abGroup = config::ABTestGroup{"test1", "groupA"};
    EXPECT_TRUE(profile.IsInABGroup("TEST1", "GROUPA"));
    EXPECT_FALSE(profile.IsInABGroup("test1", "groupB"));
    EXPECT_TRUE(profile.IsInterstitialAvailable());
    // A recorded payment time turns interstitials off.
    profile.lastPaymentTime = 5;
    EXPECT_FALSE(profile.IsInterstitialAvailable());
}

}  // namespace
}  // namespace zarn::test
