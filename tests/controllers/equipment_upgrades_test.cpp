/*
 * Checks that talents, item upgrades, fusing, disassembly and rerolls leave the client with what
 * the server holds, after success and after refusal. A test usually grants goods, may change the
 * server's player behind the client's back with `EditServer`, and then starts an operation whose
 * callback stores the outcome while frames run. Most end with `ExpectInStep`, where one more
 * check-in must change no balance. Order matters: a grant includes a check-in that brings the
 * client up to date, so an edit meant to make the two differ has to follow the last grant.
 */
#include "controllers/equipment_controller.h"
#include "controllers/fuse_equipment_controller.h"
#include "controllers/spend_money_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "model/profile/params_loaders.h"
#include "tests/controllers/features_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

class Upgrades : public test::FeaturesFixture {
protected:
    /// A new belt, at first the commonest.
    EquipmentRef GrantBelt(int level = 1, std::string_view kind = "belt_leather") {
        // For equipment the second argument carries the level, where a grant of coins or scrolls
        // passes an amount.
        server.Controls().Grant(kind, level);
        ExpectGrantArrives();
        // Relies on the new item standing last in the backpack, so it may be read only after the
        // check-in above has delivered it.
        return EquipmentRef::To(profile.backpack.back());
    }

    /// The server forgets what the client still believes the player has.
    void EditServer(const std::function<void(server::Player&)>& change) { server.Controls().Edit(change); }
};

TEST_F(Upgrades, ATalentRisesForItsPriceInCoins) {
    Grant("coins", 500);
    // Read after the grant, so that the difference checked below is the price alone.
    const int coins = profile.coins;
    std::optional<ErrorEnum> outcome;
    // The caller does not choose the talent: the callback tells which one rose, and -1 stands
    // until then.
    int16_t talent = -1;
    Get<SpendMoneyController>().BuyTalent({Owner::Forever(), [&](ErrorEnum error, int16_t risen) {
                                               outcome = error;
                                               talent = risen;
                                           }});
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
    EXPECT_EQ(outcome, ErrorEnum::OK);
    EXPECT_EQ(profile.talentUpgradeCount, 1);
    EXPECT_EQ(profile.coins, coins - 50);
    EXPECT_EQ(profile.GetTalentLevelByType(static_cast<TalentType>(talent)), 1);
    ExpectInStep();
}

TEST_F(Upgrades, TheTalentsOfTheAnswerCountAtOnce) {
    Grant("coins", 500);
    // Learned on another phone: this one hears of them first in the upgrade's answer.
    EditServer([](server::Player& player) {
        // Only the talents are edited and no check-in follows, so the client's profile still lacks
        // them when the purchase starts.
        player.profile.talents = {{.talent = TalentType::HEALTH, .level = 2},
                                  {.talent = TalentType::SPEED_BONUS, .level = 3}};
    });
    std::optional<ErrorEnum> outcome;
    Get<SpendMoneyController>().BuyTalent({Owner::Forever(), [&](ErrorEnum error, int16_t) { outcome = error; }});
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
    ASSERT_EQ(outcome, ErrorEnum::OK);
    EXPECT_GT(profile.heroParams.maxHp, model::HeroParams().maxHp);
    EXPECT_GT(profile.charParams.speedBonus, 0);
    // Parameters computed afresh from the profile must equal the ones it holds. This fails if the
    // answer's talents were copied in without recalculating what depends on them.
    EXPECT_EQ(profile.heroParams, model::HeroParamsLoader().FromUserProfile(profile));
    EXPECT_EQ(profile.charParams, model::CharacterParamsLoader().FromUserProfile(profile));
}

TEST_F(Upgrades, ARefusedTalentLeavesTheServersCoins) {
    // Ten coins are less than the 50 that the first talent costs, and only the server knows of the
    // change.
    EditServer([](server::Player& player) { player.profile.coins = 10; });
    std::optional<ErrorEnum> outcome;
    Get<SpendMoneyController>().BuyTalent({Owner::Forever(), [&](ErrorEnum error, int16_t) { outcome = error; }});
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
    EXPECT_EQ(outcome, ErrorEnum::NOT_ENOUGH_COINS);
    EXPECT_EQ(profile.coins, 10) << "the refusal carries the true state";
    EXPECT_EQ(profile.talentUpgradeCount, 0);
    ExpectInStep();
}

class ItemUpgrade : public Upgrades {
protected:
    // Returns the error and whether the profile was changed. If no answer comes in time the first
    // part stays empty, so a comparison with any expected error fails. The tests below see `false`
    // for a shortage that the client finds itself, and `true` for success or a refusal by the
    // server that brought new state.
    std::pair<std::optional<ErrorEnum>, bool> Upgrade(const EquipmentRef& item) {
        std::pair<std::optional<ErrorEnum>, bool> outcome;
        Get<SpendMoneyController>().BuyItemUpgrade(
            item, {Owner::Forever(), [&](ErrorEnum error, bool changed) { outcome = {error, changed}; }});
        // An `ASSERT` macro returns without a value and so cannot stand in a function that returns
        // one; `EXPECT` lets the helper go on.
        EXPECT_TRUE(RunUntil([&] { return outcome.first.has_value(); }, 60));
        return outcome;
    }
};

TEST_F(ItemUpgrade, AnItemRisesOneLevelForCoinsAndScrolls) {
    const EquipmentRef belt = GrantBelt();
    Grant("belt_scroll", 3);
    const int coins = profile.coins;
    EXPECT_EQ(Upgrade(belt), std::pair(std::optional(ErrorEnum::OK), true));
    EXPECT_EQ(profile.backpack.back().level, 2);
    // The step from level 1 to 2 costs 40 coins and one scroll, which leaves 2 of the 3 granted.
    EXPECT_EQ(profile.coins, coins - 40);
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::BELT_SCROLL), 2);
    ExpectInStep();
}

TEST_F(ItemUpgrade, AStoredRunIsReportedFirstAndTheItemFoundAgain) {
    const EquipmentRef belt = GrantBelt();
    Grant("belt_scroll", 1);
    const int coins = profile.coins;
    // The run lies only in the local table, so the server does not know its 100 coins when the
    // upgrade is asked for.
    StoreRun(100);
    EXPECT_EQ(Upgrade(belt), std::pair(std::optional(ErrorEnum::OK), true));
    EXPECT_EQ(Get<ChapterRunDao>().RowCount(), 0) << "the run went first";
    EXPECT_EQ(profile.backpack.back().level, 2);
    EXPECT_EQ(profile.coins, ServerCoins());
    // A lower bound of 60 more coins than before, since the report may bring more than the run's
    // own 100. The exact sum is covered by the comparison with the server above.
    EXPECT_GE(profile.coins, coins + 100 - 40);
    ExpectInStep();
}

TEST_F(ItemUpgrade, WhatIsShortIsToldBeforeAsking) {
    const EquipmentRef belt = GrantBelt();
    EXPECT_EQ(Upgrade(belt), std::pair(std::optional(ErrorEnum::NOT_ENOUGH_SCROLLS), false));
    Grant("belt_scroll", 1);
    // Only the client's count is emptied, and it must happen after the grant, whose check-in would
    // bring the server's coins back. The test therefore leaves the two sides apart and does not
    // end with `ExpectInStep`.
    profile.SetCoins(0);
    EXPECT_EQ(Upgrade(belt), std::pair(std::optional(ErrorEnum::NOT_ENOUGH_COINS), false));
    // This item was never granted. The coins are still 0 here, so the missing item is reported
    // ahead of the missing coins.
    EXPECT_EQ(Upgrade(EquipmentRef::To(EquipmentItem(CurrencyType::BELT_LEATHER_EPIC, 1))).first,
              ErrorEnum::THERE_IS_NO_ITEM);
}

TEST_F(ItemUpgrade, ARefusalPutsTheServersItemsAndScrollsInPlace) {
    const EquipmentRef belt = GrantBelt();
    Grant("belt_scroll", 3);
    // The client still counts 3 scrolls and passes its own check, so the refusal has to come from
    // the server. That is why `true` is expected below, unlike the shortage found before asking.
    EditServer([](server::Player& player) { player.profile.scrolls.clear(); });
    EXPECT_EQ(Upgrade(belt), std::pair(std::optional(ErrorEnum::NOT_ENOUGH_SCROLLS), true));
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::BELT_SCROLL), 0);
    EXPECT_EQ(profile.backpack.back().level, 1);
    ExpectInStep();
}

class Fusing : public Upgrades {
protected:
    FuseEquipmentController::FusingResult Fuse(std::vector<EquipmentRef> items) {
        std::optional<FuseEquipmentController::FusingResult> result;
        Get<FuseEquipmentController>().FuseItems(std::move(items),
                                                 {Owner::Forever(), [&](const auto& fused) { result = fused; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 60));
        // With no result in time the caller gets a plain `ERROR`, so `IsOk` can be asked without
        // checking for an empty value.
        return result.value_or(FuseEquipmentController::FusingResult{.result = ErrorEnum::ERROR});
    }

    std::optional<DisassembleEquipResponse> Disassemble(const EquipmentRef& item) {
        std::optional<DisassembleEquipResponse> answer;
        Get<FuseEquipmentController>().DisassembleEquip(
            item, {Owner::Forever(), [&](const auto& response) { answer = response; }});
        // Waits for an idle connection and not for the answer, because a request that fails never
        // calls this callback. The result is then empty, which callers must tell apart from an
        // answer that refuses.
        Settle();
        return answer;
    }
};

TEST_F(Fusing, ThreeEqualItemsBecomeOneRarer) {
    // The braces evaluate their elements from left to right, and each call finishes its check-in
    // before the next one starts, so the three references name three different belts.
    const std::vector<EquipmentRef> belts{GrantBelt(), GrantBelt(), GrantBelt()};
    const size_t items = profile.backpack.size();
    EXPECT_TRUE(Get<FuseEquipmentController>().HasItemsToFuse());
    const auto result = Fuse(belts);
    ASSERT_TRUE(result.IsOk()) << EnumName(result.result);
    EXPECT_EQ(result.prevItem->currency, CurrencyType::BELT_LEATHER);
    EXPECT_EQ(result.nextItem->currency, CurrencyType::BELT_LEATHER_GREAT);
    // Three belts go and one comes, hence two fewer items.
    EXPECT_EQ(profile.backpack.size(), items - 2);
    EXPECT_EQ(std::ranges::count(profile.backpack, CurrencyType::BELT_LEATHER_GREAT, &EquipmentItem::currency), 1);
    EXPECT_FALSE(Get<FuseEquipmentController>().HasItemsToFuse());
    ExpectInStep();
}

TEST_F(Fusing, AFuseOfItemsTheServerLacksIsRefusedAndTheServersItemsStay) {
    const std::vector<EquipmentRef> belts{GrantBelt(), GrantBelt(), GrantBelt()};
    // The client still holds three belts and can ask for the fuse, while the server has only two
    // left.
    EditServer([](server::Player& player) { player.profile.backpack.pop_back(); });
    const auto result = Fuse(belts);
    EXPECT_FALSE(result.IsOk());
    EXPECT_FALSE(result.nextItem);
    EXPECT_EQ(std::ranges::count(profile.backpack, CurrencyType::BELT_LEATHER, &EquipmentItem::currency), 2);
    ExpectInStep();
}

// The server's items that a refusal brings are on disk at once: a game killed then starts with them.
TEST_F(Fusing, TheItemsOfARefusedFuseOrDisassemblyOutliveAKill) {
    const std::vector<EquipmentRef> belts{GrantBelt(), GrantBelt(), GrantBelt()};
    EditServer([](server::Player& player) { player.profile.backpack.pop_back(); });
    ASSERT_FALSE(Fuse(belts).IsOk());
    // Loading anew stands for a restart: if the refusal's items were held only in memory, the
    // older stored ones would come back here.
    Get<UserProfileDao>().Load();
    EXPECT_EQ(std::ranges::count(profile.backpack, CurrencyType::BELT_LEATHER, &EquipmentItem::currency), 2);

    // The same is repeated for disassembly. The client still has two belts, among them the one
    // asked for, and the server now has none.
    EditServer([](server::Player& player) {
        std::erase_if(player.profile.backpack,
                      [](const auto& item) { return item.currency == CurrencyType::BELT_LEATHER; });
    });
    const auto refused = Disassemble(belts.front());
    // Both parts count: an answer must have arrived, and it must be a refusal. An empty result
    // would mean a failed request.
    ASSERT_TRUE(refused && !refused->IsOk());
    Get<UserProfileDao>().Load();
    EXPECT_EQ(std::ranges::count(profile.backpack, CurrencyType::BELT_LEATHER, &EquipmentItem::currency), 0);
    ExpectInStep();
}

TEST_F(Fusing, ADisassembledItemGivesItsRefund) {
    const EquipmentRef belt = GrantBelt();
    const int coins = profile.coins;
    const size_t items = profile.backpack.size();
    const auto answer = Disassemble(belt);
    ASSERT_TRUE(answer && answer->IsOk());
    EXPECT_EQ(profile.backpack.size(), items - 1);
    EXPECT_EQ(profile.coins, coins + 50);
    EXPECT_EQ(profile.GetScrollsCount(CurrencyType::BELT_SCROLL), 1);
    ExpectInStep();

    // The reference still names the belt that is gone, so the second attempt is answered with an
    // error instead of a second refund.
    const auto refused = Disassemble(belt);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ErrEnum(), ErrorEnum::THERE_IS_NO_ITEM);
    ExpectInStep();
}

TEST_F(Fusing, ADisassemblyWithNoAnswerIsShownAndReportedAsAFailure) {
    const EquipmentRef belt = GrantBelt();
    // Stopped only after the grant, which needs the server's answer.
    server.Stop();
    EXPECT_FALSE(Disassemble(belt));
    EXPECT_TRUE(net::ErrorEnumX::IsNetworkError(LastShownError()));
    // The window's button waits for one of the two callbacks, so the failure must be heard too.
    std::optional<ErrorEnum> failure;
    bool answered = false;
    // The same request with a failure callback as well: exactly that one has to be called, and the
    // belt must still be in the backpack after both attempts.
    Get<FuseEquipmentController>().DisassembleEquip(belt, {Owner::Forever(), [&](const auto&) { answered = true; }},
                                                    {Owner::Forever(), [&](ErrorEnum error) { failure = error; }});
    Settle();
    EXPECT_FALSE(answered);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(net::ErrorEnumX::IsNetworkError(*failure));
    EXPECT_EQ(std::ranges::count(profile.backpack, CurrencyType::BELT_LEATHER, &EquipmentItem::currency), 1);
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    server.Start();
}

class Reroll : public Upgrades {
protected:
    std::optional<EquipmentItem> RerollFirstProperty(const EquipmentRef& item) {
        // Kept apart from the result, because the callback may also deliver an empty item, as it
        // does without runes. Waiting for a value would then run into the time limit.
        bool answered = false;
        std::optional<EquipmentItem> result;
        // The item must be in the profile and have a property: `at(0)` throws on an empty list, so
        // the tests check `props` before they call this.
        const int16_t property = profile.GetItemByRef(item)->props.at(0).id;
        Get<EquipmentController>().RerollItemProperty(item, property, {Owner::Forever(), [&](const auto& rerolled) {
                                                                           answered = true;
                                                                           result = rerolled;
                                                                       }});
        // Checked before any further frame runs, so the mark must be set within the call itself.
        // It has to be gone once the callback has been heard, with or without a new item.
        EXPECT_TRUE(Get<EquipmentController>().IsItemChanging);
        EXPECT_TRUE(RunUntil([&] { return answered; }, 60));
        EXPECT_FALSE(Get<EquipmentController>().IsItemChanging);
        return result;
    }
};

TEST_F(Reroll, ARuneRollsAPropertyAnew) {
    const EquipmentRef belt = GrantBelt(1, "belt_leather_rare");
    ASSERT_FALSE(profile.backpack.back().props.empty());
    Grant("equip_reroll_rune", 10);
    const auto rerolled = RerollFirstProperty(belt);
    ASSERT_TRUE(rerolled);
    // The rolled values are compared with the answer and not with fixed ones, so the test does not
    // depend on what the roll brings.
    EXPECT_EQ(profile.backpack.back().props, rerolled->props);
    EXPECT_EQ(profile.backpack.back().rollCount, rerolled->rollCount);
    EXPECT_LT(profile.GetBonusCount(BonusType::EQUIP_REROLL_RUNE), 10);
    ExpectInStep();
}

TEST_F(Reroll, WithoutRunesNothingChanges) {
    const EquipmentRef belt = GrantBelt(1, "belt_leather_rare");
    ASSERT_FALSE(profile.backpack.back().props.empty());
    // A copy, since a reference into the backpack would change along with the item and the
    // comparison would prove nothing.
    const EquipmentItem before = profile.backpack.back();
    EXPECT_FALSE(RerollFirstProperty(belt));
    EXPECT_EQ(profile.backpack.back(), before);
    ExpectInStep();
}

}  // namespace
}  // namespace zarn::controllers
