/*
 * Plays the game's device against the server: a check-in carries what the device believes and the
 * runs it played, and the returned profile is compared with figures from `rules` and `tables`.
 * `CheckIn` also puts the answer into `device.profile`, so the next request built by `CheckInFrom`
 * starts from it. Changes made through `controls` reach the server alone, and the device learns of
 * them at its next check-in. Steps within a test therefore build on each other and can't be
 * reordered freely.
 */
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;

class CheckIns : public test::PlayerFixture {
protected:
    // The number of stages is what counts, so the vector holds that many zeros. A run starts at 10
    // and lasts 60, ending at 70, which is the default `timePoint` of `Reporting`.
    static ChapterRun RunOf(int stages, int16_t coins = 40) {
        return {
            .chapter = 1, .timepoint = 10, .duration = 60, .stages = std::vector<int16_t>(stages), .coins = {coins}};
    }

    CheckInRequest Reporting(std::vector<ChapterRun> runs, int32_t timePoint = 70) {
        CheckInRequest request = CheckInFrom(device, std::move(runs));
        request.timePoint = timePoint;
        return request;
    }

    const int stages = tables->GetChapterById(1).stages;
};

TEST_F(CheckIns, TheHandshakeComesBeforeTheAnswerAndTheOtherPushesAfterIt) {
    Device newcomer = Guest("new");
    CheckInRequest request = CheckInFrom(newcomer);
    request.handshake = true;
    request.prefs = {.lang = "Russian"};
    const Commands answers = Put(newcomer, BodyOf(request));
    ASSERT_EQ(answers.size(), 4u);

    // Each answer is wrapped in a list of its own, so `Pick` can find the type at that position
    // alone and the order is tested too.
    const auto handshake = Pick<HandshakeNotification>({answers[0]});
    const auto answer = Pick<CheckInResponse>({answers[1]});
    EXPECT_TRUE(handshake.pvpServerUrl.starts_with("https://here/"));
    EXPECT_EQ(handshake.serverTime, clock.UnixMilliseconds() / 1000);
    EXPECT_EQ(handshake.battleSeason->id, answer.battlePass->seasonId);
    EXPECT_GT(handshake.advertisingPerDayCountRestrictions.at("energy"), 0);
    EXPECT_EQ(answer.battlePass->grade, BattlePassGrade::GOLD);
    EXPECT_EQ(answer.userProfile->equipment.size(), 6u);
    EXPECT_EQ(answer.userProfile->chests.size(), 4u);
    EXPECT_EQ(answer.userProfile->merchants.size(), 2u);
    EXPECT_FALSE(Pick<OffersNotification>({answers[2]}).specialOffers->offers.empty());
    // The language comes in this same request, so the prefs must be taken in before the letter is
    // written.
    EXPECT_EQ(Pick<InboxNotification>({answers[3]}).inbox.at(0).title, rules.welcomeLetter.title.at("Russian"));
}

TEST_F(CheckIns, ARunBringsItsLootItsLevelsAndAChest) {
    controls.Grant("life", 2);
    const UserProfileStructure before = CheckIn();
    const Awards& levelUp = tables->GetExpResource(1)->awards;
    ChapterRun run = RunOf(stages / 2);
    // 32767 is the largest `int16_t`; the sum, 33000, fits no single such value.
    run.coins = {32767, 233};
    // One point more than level 1 needs, which leaves level 2 with 1 point.
    run.expDelta = tables->GetExperience(1) + 1;
    // Of these three drops just the first reaches the backpack. It lands behind any equipment that
    // the level-up gives.
    run.drops = {{.currency = 7000, .level = 1}, {.currency = 123}, {.currency = 6000}};
    run.scrolls = {{.currency = 6001}, {.currency = 6001}};
    run.bonuses = {{.bonusType = 4}, {.bonusType = 77}};
    run.wastedLives = 1;
    const UserProfileStructure after = CheckIn(Reporting({run}));

    int levelUpCoins = 0;
    for (const auto& award : levelUp) levelUpCoins += award.awardKind == AwardKindEnum::COINS ? award.count : 0;
    EXPECT_EQ(after.coins, before.coins + 33000 + levelUpCoins);
    EXPECT_EQ(std::pair(after.level, after.exp), std::pair(2, 1));
    EXPECT_EQ(std::ssize(after.backpack),
              1 + std::ranges::count(levelUp, AwardKindEnum::EQUIPMENT, &GenericAwardStructure::awardKind));
    EXPECT_EQ(after.backpack.back(), EquipmentItem(CurrencyType::BELT_LEATHER, 1));
    EXPECT_EQ(after.scrolls, std::vector{ScrollItem(CurrencyType::POTION_SCROLL, 2)});
    EXPECT_EQ(Bonus(BonusType::LIFE), 1);
    EXPECT_EQ(Bonus(BonusType::ABILITY_TOKEN), 1);
    EXPECT_EQ(after.currentStage, stages / 2);
    EXPECT_EQ(after.chests[0].value().chestTypeId, 2);
    EXPECT_EQ(controls.PlayerState().pass.taskProgress, stages / 2);
}

TEST_F(CheckIns, FinishingAChapterUnlocksTheNextAtItsStart) {
    // The first run finishes chapter 1. The second pays its 40 coins but leaves chapter 2 at stage
    // 0, and the third pays nothing: 40 + 40 = 80.
    const UserProfileStructure after = CheckIn(Reporting({RunOf(stages), RunOf(3), {.chapter = 99, .coins = {1000}}}));
    EXPECT_EQ(after.currentChapter, 2);
    EXPECT_EQ(after.currentStage, 0);
    EXPECT_EQ(after.coins, rules.startingCoins + 80);
    EXPECT_EQ(after.chests[0].value().chestTypeId, 4);
    EXPECT_FALSE(after.chests[1]);
}

TEST_F(CheckIns, ARunIsCreditedOnceHoweverOftenItComes) {
    const ChapterRun run = RunOf(1);
    Ask<CheckInResponse>(Reporting({run}));
    clock.Wait(100);
    // A run is known by its moment on the server's clock. If the first report came at T, the run
    // began at T - (70 - 10) = T - 60; now it is T + 100 - (170 - 10), the same moment. Just the 7
    // coins are new.
    EXPECT_EQ(CheckIn(Reporting({run, RunOf(1, 7)}, 170)).coins, rules.startingCoins + 47) << "after a lost answer";
    clock.Wait(100);
    EXPECT_EQ(CheckIn(Reporting({run, RunOf(1, 7)}, 270)).coins, rules.startingCoins + 47)
        << "after a crash that kept the rows";
    clock.Wait(70);
    // `timePoint` starts over, so these runs began at a later moment and are new. Two equal runs
    // within one report both count: 47 + 40 + 40 = 127.
    EXPECT_EQ(CheckIn(Reporting({run, run}, 70)).coins, rules.startingCoins + 127) << "new runs with the same figures";
}

TEST_F(CheckIns, TheDeviceMovesItemsButCannotInventThem) {
    controls.Grant("belt_red", 1);
    controls.Grant("ring_eye", 1);
    const EquipmentItem belt(CurrencyType::BELT_RED, 1);
    const EquipmentItem ring(CurrencyType::RING_EYE, 1);
    CheckInRequest request = CheckInFrom(device);
    // The ring is in a slot that isn't its own, the socks aren't owned, and the belt fits. The
    // ring stays in the backpack, and the skin stays 1.
    request.equipment = {ring, std::nullopt, EquipmentItem(CurrencyType::SOCKS_RED, 9), belt};
    request.currentSkin = 3;
    EXPECT_EQ(CheckIn(request).equipment, (EquipmentSlots{{}, {}, {}, belt, {}, {}}));
    EXPECT_EQ(device.profile.backpack, std::vector{ring});
    EXPECT_EQ(device.profile.skin, 1);

    request = CheckInFrom(device);
    // The ring now has its right slot, and the belt, no longer listed, returns to the backpack.
    request.equipment = {std::nullopt, ring};
    request.currentSkin = 2;
    request.energy = 12;
    request.prefs = {.name = " Ann\n"};
    request.abGroup = "test.b";
    const UserProfileStructure after = CheckIn(request);
    EXPECT_EQ(after.backpack, std::vector{belt});
    EXPECT_EQ(std::tuple(after.skin, after.energy, after.playerPrefs->name, after.abGroup),
              std::tuple(2, 12, "Ann", "test.b"));

    // The new device holds nothing from the last answer, so the values below must come from the
    // stored player.
    device = Guest("first");
    const UserProfileStructure reinstalled = CheckIn();
    EXPECT_EQ(reinstalled.equipment, after.equipment);
    EXPECT_EQ(std::tuple(reinstalled.skin, reinstalled.energy, reinstalled.playerPrefs->name),
              std::tuple(2, 12, "Ann"));
}

TEST_F(CheckIns, AStoredItemOfARetiredFamilyIsServedAsItsStandIn) {
    controls.Edit([](Player& player) {
        // `Edit` writes straight to the stored player, so no check-in filters these numbers first.
        // The level is kept when the item is replaced.
        player.profile.backpack.push_back(EquipmentItem(static_cast<CurrencyType>(8502), 3));
        player.profile.backpack.push_back(EquipmentItem(static_cast<CurrencyType>(8400), 1));
    });
    const std::vector<EquipmentItem> standIns = {EquipmentItem(CurrencyType::POTION_GREEN_RARE, 3),
                                                 EquipmentItem(CurrencyType::POTION_BLUE, 1)};
    EXPECT_THAT(CheckIn().backpack, testing::IsSupersetOf(standIns));
    EXPECT_THAT(Profile().backpack, testing::IsSupersetOf(standIns));
}

TEST_F(CheckIns, GrantedEnergyOutlivesTheDevicesReport) {
    controls.Grant("energy", 5);
    // The first report still has the energy from before the grant; the second has the 40 just
    // received. Neither may undo or repeat the grant.
    EXPECT_EQ(CheckIn().energy, 40);
    EXPECT_EQ(CheckIn().energy, 40);
}

}  // namespace
}  // namespace zarn::server
