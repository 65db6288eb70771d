/*
 * Covers what players do with talents and equipment: raising, fusing, disassembling and rerolling.
 * The tests put known items into the backpack, send the request and compare coins, scrolls and
 * items with the price tables. Requests name an item by an EquipmentRef made from its current
 * state, so a reference goes stale once the item changes. Several tests rely on that to show that
 * a second attempt finds nothing.
 */
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;
using enum CurrencyType;

class Upgrades : public test::PlayerFixture {
protected:
    // Replaces the whole backpack, so that positions and counts in a test depend on nothing but
    // this list.
    void Carry(const std::vector<EquipmentItem>& items) {
        controls.Edit([&](Player& player) { player.profile.backpack = items; });
    }
    // Make fills in the main item alone. The extras are turned into references one by one and
    // appended in the given order.
    static FuseEquipRequest Fusing(const EquipmentRef& main, const std::vector<EquipmentItem>& extras) {
        auto request = Make<FuseEquipRequest>(main);
        for (const EquipmentItem& extra : extras) request.extraItems.push_back(EquipmentRef::To(extra));
        return request;
    }

    // The price of going from level 1 to 2, and so also what a level 2 item gives back. It refers
    // into tables, a base class member that is built earlier and destroyed later.
    const config::EquipmentLevelResource& firstLevel = *tables->GetEquipmentLevelResource(1);
};

TEST_F(Upgrades, TalentsRiseUntilTheTableEnds) {
    // Leaves the player with 0 coins, as the refusal's answer confirms.
    controls.Grant("coins", -1000);
    EXPECT_EQ(ExpectRefusal<UpgradeTalentResponse>(UpgradeTalentRequest(), NOT_ENOUGH_COINS).coins, 0);
    controls.Grant("coins", 100'000'000);
    controls.Edit([](Player& player) { player.profile.level = 200; });
    int coins = Profile().coins;
    for (const config::TalentLevelResource& step : tables->Tables().TalentLevelResources) {
        const auto answer = ExpectOk<UpgradeTalentResponse>(UpgradeTalentRequest());
        // The expected balance is lowered inside the check itself: from 1'000 with prices of 100
        // and 200 it expects 900, then 700. ASSERT stops at the first wrong price, as all later
        // balances would be off too.
        ASSERT_EQ(answer.coins, coins -= step.price);
    }

    const auto last = ExpectRefusal<UpgradeTalentResponse>(UpgradeTalentRequest(), MAX_UPGRADE_REACHED);
    int levels = 0;
    for (const TalentItem& item : last.talents) {
        EXPECT_TRUE(tables->GetTalentResource(item.talent)->HasLevel(item.level));
        levels += item.level;
    }
    // Each upgrade raises one talent by one level, so the levels must add up to the number of
    // upgrades.
    EXPECT_EQ(levels, last.talentUpgradeCount);
    EXPECT_EQ(last.coins, coins);
}

TEST_F(Upgrades, AnItemRisesForCoinsAndScrollsUpToItsCap) {
    const EquipmentItem belt(BELT_RED, 1);
    const EquipmentItem capped(BELT_RED, 10);
    const auto request = Make<UpgradeEquipRequest>(EquipmentRef::To(belt));
    // The order counts: the belt to be raised is at position 1, where its level is read below.
    Carry({capped, belt});
    EXPECT_EQ(ExpectRefusal<UpgradeEquipResponse>(request, NOT_ENOUGH_SCROLLS).backpack, (std::vector{capped, belt}));
    controls.Grant("belt_scroll", firstLevel.scrolls);
    controls.Grant("coins", -1000);
    // A refusal for lack of coins must not have spent the scrolls.
    EXPECT_EQ(ExpectRefusal<UpgradeEquipResponse>(request, NOT_ENOUGH_COINS).scrolls.at(0).count, firstLevel.scrolls);

    controls.Grant("coins", firstLevel.coins);
    const auto answer = ExpectOk<UpgradeEquipResponse>(request);
    EXPECT_EQ(std::tuple(answer.coins, answer.scrolls.at(0).count, answer.backpack.at(1).level), std::tuple(0, 0, 2));
    // The request still names a belt of level 1, but the backpack now holds levels 10 and 2.
    ExpectRefusal<UpgradeEquipResponse>(request, THERE_IS_NO_ITEM);
    ExpectRefusal<UpgradeEquipResponse>(UpgradeEquipRequest(), THERE_IS_NO_ITEM);
    ExpectRefusal<UpgradeEquipResponse>(Make<UpgradeEquipRequest>(EquipmentRef::To(capped)), MAX_UPGRADE_REACHED);
}

TEST_F(Upgrades, ThreeItemsFuseIntoABetterOneAndRefundTheExtrasLevels) {
    const EquipmentItem ring(RING_EYE_GREAT, 1);
    const EquipmentItem raised(RING_EYE_GREAT, 2);
    const EquipmentItem other(RING_RUBY_GREAT, 1);
    Carry({ring, ring, other});
    // One extra is too few: a fusion takes the main item and two more.
    ExpectRefusal<FuseEquipResponse>(Fusing(EquipmentRef::To(ring), {ring}), WRONG_FUSE_COUNT);
    ExpectRefusal<FuseEquipResponse>(Fusing(EquipmentRef::To(ring), {ring, other}), ITEMS_MISMATCH);
    // Main and extras together need three such rings and the backpack holds two, so one copy
    // cannot be counted twice.
    EXPECT_EQ(ExpectRefusal<FuseEquipResponse>(Fusing(EquipmentRef::To(ring), {ring, ring}), THERE_IS_NO_ITEM)
                  .backpack.size(),
              3u);

    Carry({ring, other, raised});
    // The main ring is worn this time, while an identical one lies in the backpack as an extra.
    // The slot type in the reference tells the two apart.
    controls.Edit([&](Player& player) { player.profile.equipment[1] = raised; });
    const auto fused =
        ExpectOk<FuseEquipResponse>(Fusing(EquipmentRef::To(raised, EquipmentType::RING), {raised, ring}));
    // The result is one rarity higher and keeps the main item's level.
    EXPECT_EQ(std::pair(fused.resultItem->currency, int{fused.resultItem->level}), std::pair(RING_EYE_RARE, 2));
    EXPECT_EQ(std::ssize(fused.resultItem->props),
              tables->GetItemPropertyPriceResource(ResourceRarity::RARE)->propertiesCount);
    EXPECT_EQ(Profile().equipment[1], fused.resultItem);
    EXPECT_EQ(Profile().backpack, std::vector{other});
    // Of the extras, just the level 2 ring had a level to refund. The other was still at level 1.
    EXPECT_EQ(Profile().coins, rules.startingCoins + firstLevel.coins);
}

TEST_F(Upgrades, DisassemblingPaysTheYieldAndTheLevels) {
    const EquipmentItem socks(SOCKS_RED, 2);
    const auto request = Make<DisassembleEquipRequest>(EquipmentRef::To(socks));
    const DisassemblingResource& yield = rules.handshake.disassembleConfig.at(0);
    Carry({socks});
    ExpectOk<DisassembleEquipResponse>(request);
    // Level 2 was paid for once, so one level's price comes back on top of the fixed yield, in
    // coins here and in scrolls below.
    EXPECT_EQ(Profile().coins, rules.startingCoins + yield.coins + firstLevel.coins);
    EXPECT_EQ(Profile().scrolls, std::vector{ScrollItem(SOCKS_SCROLL, yield.scrollsCount + firstLevel.scrolls)});
    EXPECT_EQ(ExpectRefusal<DisassembleEquipResponse>(request, THERE_IS_NO_ITEM).equipment.size(), 6u);
}

TEST_F(Upgrades, ARerollChangesOnePropertyAndGetsDearer) {
    controls.Grant("ring_eye_legendary", 1);
    EquipmentItem item = Profile().backpack.at(0);
    // Captures item by reference, so that each call names the item as the last roll left it.
    const auto rerolling = [&](int16_t property) {
        return Make<RerollItemPropertiesRequest>(EquipmentRef::To(item), property);
    };
    EXPECT_FALSE(
        ExpectRefusal<RerollItemPropertiesResponse>(rerolling(item.props.at(0).id), NOT_ENOUGH_EQUIP_REROLL_RUNE).item);
    // The player still has no runes, so an unknown property is reported ahead of the missing
    // payment.
    ExpectRefusal<RerollItemPropertiesResponse>(rerolling(99), ITEM_PROPERTY_NOT_FOUND);

    int runes = 100'000;
    controls.Grant("equip_reroll_rune", runes);
    // A copy, since item is replaced on every roll.
    const ItemProperty kept = item.props.at(1);
    for (int roll = 0; roll < 20; ++roll) {
        const auto answer = ExpectOk<RerollItemPropertiesResponse>(rerolling(item.props[0].id));
        item = answer.item.value();
        // The price depends on how often the item has been rolled before, 0 to 19 here, and runes
        // carries the running balance.
        EXPECT_EQ(answer.runeCount,
                  runes -= tables->GetItemPropertyPriceResource(ResourceRarity::LEGENDARY)->RerollPrice(roll));
        EXPECT_EQ(item.props[1], kept);
        // The new property may not repeat the one that the item already has.
        EXPECT_NE(item.props[0].id, kept.id);
    }
}

}  // namespace
}  // namespace zarn::server
