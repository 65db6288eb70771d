/*
 * Checks the campaign's rules as plain calls on values, with no screens or server. The milestone
 * tests turn a row of states into the cards to show and the one to centre. The chapter test
 * decides what is open from the player's progress. The fast battle tests turn a price, energy and
 * tokens into a single and a multiple offer, then find what a player lacks to pay for one.
 */
#include <gtest/gtest.h>

#include "ui/campaign/fast_battle_offer.h"
#include "ui/campaign/milestones.h"

namespace zarn::test {
namespace {

using protocol::WithdrawKindEnum;
using ui::milestones::State;
namespace fast_battle = ui::fast_battle;
namespace milestones = ui::milestones;

constexpr State T = State::Taken;
constexpr State A = State::Available;
constexpr State H = State::Ahead;

// The card before the current one counts towards the three. In the fourth row the walk starts at
// 1, and 1, 3 and 5 are not available, so it ends at 5. The centred value is a position among the
// cards, not a state's index: there 1 means card 2.
TEST(Milestones, CardsRunFromTheOneBeforeTheCurrentToTheThirdNotAvailable) {
    struct Case {
        std::vector<State> states;
        std::vector<int> cards;
        int centred;
    };
    const Case cases[] = {
        // Three available, then five ahead: the previous one, the three, and two ahead.
        {{T, A, A, A, H, H, H, H, H}, {0, 1, 2, 3, 4, 5}, 1},
        // The current one is first: nothing before it.
        {{H, H, H, H}, {0, 1, 2}, 0},
        {{A, T, A, H}, {0, 1, 2, 3}, 0},
        // Taken ones after the current one count as not available.
        {{T, T, A, T, A, T, H}, {1, 2, 3, 4, 5}, 1},
        {{T, T}, {}, 0},
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        const milestones::Walk walk = milestones::Cards(c.states);
        EXPECT_EQ(walk.cards, c.cards);
        EXPECT_EQ(walk.centred, c.centred);
    }
    // An available milestone wins over an earlier one still ahead; without any available, the
    // first ahead is current.
    EXPECT_EQ(milestones::Current({T, H, A}), 2);
    EXPECT_EQ(milestones::Current({T, H, H}), 1);
    EXPECT_FALSE(milestones::Current({T, T}));
}

// The arguments are the chapter asked about, the player's chapter, the stages played in it and its
// stage count.
TEST(Chapters, TheNextChapterOpensOnceThePlayersIsPlayedThrough) {
    // Chapter 2 with 3 of 5 stages: 1 and 2 open, 3 not; with all 5, chapter 3 opens and 4 stays shut.
    EXPECT_TRUE(ui::chapters::IsOpen(1, 2, 3, 5));
    EXPECT_TRUE(ui::chapters::IsOpen(2, 2, 3, 5));
    EXPECT_FALSE(ui::chapters::IsOpen(3, 2, 3, 5));
    EXPECT_TRUE(ui::chapters::IsOpen(3, 2, 5, 5));
    EXPECT_FALSE(ui::chapters::IsOpen(4, 2, 5, 5));
}

TEST(FastBattleOffer, TokensFirstThenCrystalsForAsManyBattlesAsEnergyAllows) {
    const auto prices = [](std::string_view text) { return config::PriceSet::ParseText(text); };
    const auto tokenPrice = prices("FAST_BATTLE_TOKEN:1 & ENERGY:5; CREDITS:15 & ENERGY:5");
    struct Case {
        config::PriceSet priceSet;
        int energy;
        int tokens;
        fast_battle::Offer single;
        fast_battle::Offer multiple;
    };
    // An offer holds battles, currency, total price and total energy. Energy 25 at 5 each gives 5
    // battles for 75 crystals, while 500 would allow 100 but stops at 10. With 7 tokens at 2 each,
    // tokens limit the multiple offer to 3 battles, though energy 50 would allow 10.
    const Case cases[] = {
        {tokenPrice, 25, 0, {1, WithdrawKindEnum::CREDITS, 15, 5}, {5, WithdrawKindEnum::CREDITS, 75, 25}},
        {tokenPrice, 500, 0, {1, WithdrawKindEnum::CREDITS, 15, 5}, {10, WithdrawKindEnum::CREDITS, 150, 50}},
        {tokenPrice, 15, 1, {1, WithdrawKindEnum::FAST_BATTLE_TOKEN, 1, 5}, {3, WithdrawKindEnum::CREDITS, 45, 15}},
        // One token and energy for one battle: both for crystals.
        {tokenPrice, 5, 1, {1, WithdrawKindEnum::CREDITS, 15, 5}, {1, WithdrawKindEnum::CREDITS, 15, 5}},
        {prices("FAST_BATTLE_TOKEN:2 & ENERGY:5; CREDITS:15 & ENERGY:5"),
         50,
         7,
         {1, WithdrawKindEnum::FAST_BATTLE_TOKEN, 2, 5},
         {3, WithdrawKindEnum::FAST_BATTLE_TOKEN, 6, 15}},
        // Less energy than one battle needs still offers one.
        {tokenPrice, 2, 0, {1, WithdrawKindEnum::CREDITS, 15, 5}, {1, WithdrawKindEnum::CREDITS, 15, 5}},
        // A price without tokens counts a token as one.
        {prices("CREDITS:20 & ENERGY:5"),
         40,
         4,
         {1, WithdrawKindEnum::FAST_BATTLE_TOKEN, 1, 5},
         {4, WithdrawKindEnum::FAST_BATTLE_TOKEN, 4, 20}},
    };
    for (const Case& c : cases) {
        const fast_battle::Offers offers = fast_battle::Buttons(c.priceSet, c.energy, c.tokens);
        EXPECT_EQ(offers.single, c.single) << c.energy << " energy, " << c.tokens << " tokens";
        EXPECT_EQ(offers.multiple, c.multiple) << c.energy << " energy, " << c.tokens << " tokens";
    }
}

TEST(FastBattleOffer, NamesTheFirstShortfall) {
    const fast_battle::Offer byCredits{3, WithdrawKindEnum::CREDITS, 45, 15};
    // Both are short here, and the currency is named before energy. Having exactly the price is
    // enough.
    EXPECT_EQ(fast_battle::Missing(byCredits, {.credits = 44, .energy = 0}), WithdrawKindEnum::CREDITS);
    EXPECT_EQ(fast_battle::Missing(byCredits, {.credits = 45, .energy = 14}), WithdrawKindEnum::ENERGY);
    EXPECT_FALSE(fast_battle::Missing(byCredits, {.credits = 45, .energy = 15}));
    const fast_battle::Offer byTokens{2, WithdrawKindEnum::FAST_BATTLE_TOKEN, 2, 10};
    EXPECT_EQ(fast_battle::Missing(byTokens, {.credits = 999, .tokens = 1, .energy = 99}),
              WithdrawKindEnum::FAST_BATTLE_TOKEN);
    EXPECT_EQ(byTokens.AsPrice().ToString(), config::Price::ParseText("FAST_BATTLE_TOKEN:2 & ENERGY:10").ToString());
}

}  // namespace
}  // namespace zarn::test
