/*
 * Checks how price texts are parsed, sorted, changed and written back, first for price sets and
 * then for the products and offers that carry them. A semicolon separates alternatives, and an
 * ampersand joins components paid together. Products keep the price as text and derive their typed
 * fields from it and from their keys when InitProductsByParams runs.
 */
#include <gmock/gmock.h>

#include "config/resources/payment_resource.h"
#include "protocol/features/offers.h"

namespace zarn::config {
namespace {

using protocol::WithdrawKindEnum;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Price, SetsOfAlternativesReadBackWhatTheyWrite) {
    // Spaces around names and amounts are dropped, and so is a third field after the amount.
    // Writing the set yields one fixed form, which parses back to an equal set.
    const PriceSet set = PriceSet::ParseText(" COINS : 10 &CREDITS:1;ADVERTISING:1:ignored");
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Item(0).Count(), 2);
    EXPECT_EQ(set.Item(0).Item(1), (PriceComponent{WithdrawKindEnum::CREDITS, 1}));
    EXPECT_EQ(set.ToString(), "COINS:10 & CREDITS:1;ADVERTISING:1");
    EXPECT_EQ(PriceSet::ParseText(set.ToString()), set);
    // A kind without a name is still printable, with its number in place of the name.
    EXPECT_EQ((PriceComponent{static_cast<WithdrawKindEnum>(77), 2}).ToString(), "Undefined#77:2");
    EXPECT_ANY_THROW(set.Item(2));
}

TEST(Price, MalformedTextsAreRejected) {
    // Empty alternatives, missing or non-numeric amounts and lower-case names all fail. A kind may
    // occur only once within an alternative, though it may return in another one, as COINS does in
    // the next test.
    for (const char* text :
         {"", "COINS:1;", "COINS:1;;CREDITS:2", "COINS", "coins:1", "COINS:ten", "COINS:1&COINS:2"}) {
        EXPECT_ANY_THROW(PriceSet::ParseText(text)) << text;
    }
    try {
        PriceSet::ParseText("COINS:1 & COINS:2");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Price component 'COINS' is not unique");
    }
}

TEST(Price, HelpersSortMultiplyAndRead) {
    PriceSet set = PriceSet::ParseText("COINS:50;CREDITS:5 & COINS:3;ADVERTISING:1");
    // Sorts in place, both the alternatives and the components joined inside them.
    PriceHelper::SortByPriority(set);
    EXPECT_EQ(set.ToString(), "ADVERTISING:1;CREDITS:5 & COINS:3;COINS:50");
    // The answer is 50, from the alternative that is coins alone, not the 3 that go with credits.
    // A kind that does not occur gives 0.
    EXPECT_EQ(PriceHelper::GetPriceAmount(set, WithdrawKindEnum::COINS), 50);
    EXPECT_EQ(PriceHelper::GetPriceAmount(set, WithdrawKindEnum::ENERGY), 0);
    // Multiplying returns a new set and leaves the source as it was, which the last amount
    // confirms.
    const PriceSet doubled = PriceHelper::GetMultipliedPrice(set, 2);
    EXPECT_EQ(doubled.ToString(), "ADVERTISING:2;CREDITS:10 & COINS:6;COINS:100");
    EXPECT_EQ(PriceHelper::GetPriceAmount(set, WithdrawKindEnum::COINS), 50);

    PriceSet energy = PriceSet::ParseText("ENERGY:5;COINS:1");
    // ENERGY has no place in the priority order, so sorting throws, and the set keeps its old
    // order.
    EXPECT_ANY_THROW(PriceHelper::SortByPriority(energy));
    EXPECT_EQ(energy.ToString(), "ENERGY:5;COINS:1");
}

TEST(PaymentResource, AMoneyPriceMakesAPayment) {
    PaymentResource product{.paymentTypeKey = "CHEST", .productType = "CHEST", .priceString = "CASH:4.99*"};
    product.InitProductsByParams();
    // The trailing asterisk is removed from the stored text before the amount is read as a number
    // and formatted for display.
    EXPECT_EQ(product.priceString, "CASH:4.99");
    EXPECT_DOUBLE_EQ(product.cashPrice, 4.99);
    EXPECT_EQ(product.cashPriceString, "4.99 $");
    EXPECT_TRUE(product.IsPayment());
    EXPECT_EQ(product.paymentType, PaymentType::CHEST);
    EXPECT_EQ(product.bankProductType, BankProductType::CHEST);

    // A type key may also be a number, here 9 for FORTUNE_WHEEL. A blank product type means the
    // product belongs to no shop section and is not for sale.
    PaymentResource plain{
        .paymentTypeKey = "9", .productType = " ", .productLabel = "OnlyOnce", .priceString = "COINS:1"};
    plain.InitProductsByParams();
    EXPECT_FALSE(plain.IsPayment());
    EXPECT_FALSE(plain.IsForSelling());
    EXPECT_EQ(plain.paymentType, PaymentType::FORTUNE_WHEEL);
    EXPECT_EQ(plain.label, BankProductLabel::OnlyOnce);

    // Unknown type keys and labels fall back quietly to UNDEFINED and None, but an unknown product
    // type throws.
    PaymentResource unknown{.paymentTypeKey = "GEMS", .productLabel = "Twice", .priceString = "COINS:1"};
    unknown.InitProductsByParams();
    EXPECT_EQ(unknown.paymentType, PaymentType::UNDEFINED);
    EXPECT_EQ(unknown.label, BankProductLabel::None);
    PaymentResource badSection{.productType = "SHELF"};
    EXPECT_ANY_THROW(badSection.InitProductsByParams());
}

TEST(PaymentResource, PricesAreTriedInPriorityOrder) {
    // This parser skips empty entries, so trailing semicolons pass here although PriceSet rejects
    // them. Repeated kinds and missing amounts still throw.
    EXPECT_THAT(PaymentResource::ExtractPriceString("COINS : 100; CREDITS:5;;"),
                ElementsAre(Pair("COINS", "100"), Pair("CREDITS", "5")));
    EXPECT_ANY_THROW(PaymentResource::ExtractPriceString("COINS:1;COINS:2"));
    EXPECT_ANY_THROW(PaymentResource::ExtractPriceString("COINS"));

    const auto sorted = [](std::string price) {
        return PaymentResource{.priceString = std::move(price)}.GetSortedPricesByPriority();
    };
    // Credits come before coins whatever order the text has.
    EXPECT_EQ(sorted("COINS : 100; CREDITS:5"),
              (std::vector<PriceByPriority>{{WithdrawKindEnum::CREDITS, 5}, {WithdrawKindEnum::COINS, 100}}));
    // An advertising price of 0 is raised to 1.
    EXPECT_EQ(sorted("COINS:50;ADVERTISING:0"),
              (std::vector<PriceByPriority>{{WithdrawKindEnum::ADVERTISING, 1}, {WithdrawKindEnum::COINS, 50}}));
    // Money prices cannot take part in this ordering. Kinds must be spelled exactly, and a number
    // is not accepted in place of a name.
    EXPECT_ANY_THROW(sorted("CASH:1.99"));
    EXPECT_ANY_THROW(PriceByPriority("Coins", "1"));
    EXPECT_ANY_THROW(PriceByPriority("2", "1"));
}

TEST(PaymentResource, OnlyAPriceThatHasTheKindIsUpdated) {
    PaymentResource product{.priceString = "ADS_PER_DAY : 1;COINS:50"};
    // The text is rewritten without its spaces, and the sorted prices that follow already show the
    // new amount.
    product.UpdatePriceByKind(WithdrawKindEnum::ADS_PER_DAY, 3);
    EXPECT_EQ(product.priceString, "ADS_PER_DAY:3;COINS:50");
    EXPECT_EQ(product.GetSortedPricesByPriority().front().Value, 3);
    // A kind the price lacks is not added, so the text stays unchanged.
    product.UpdatePriceByKind(WithdrawKindEnum::CREDITS, 5);
    EXPECT_EQ(product.priceString, "ADS_PER_DAY:3;COINS:50");
}

TEST(SpecialOfferResource, SplitsItsKeyIntoNameAndCode) {
    SpecialOfferResource offer;
    offer.paymentKey = "offer. first\n.2";
    // White space is removed first and the key is then split at its last dot, so "offer.first.2"
    // gives the name "offer.first" and the code "2".
    offer.InitDefaultParams();
    EXPECT_EQ(offer.codePayment, "2");
    EXPECT_EQ(offer.namePayment, "offer.first");
    EXPECT_EQ(offer.paymentTypeKey, "SPECIAL_OFFER");
    offer.InitProductsByParams();
    EXPECT_EQ(offer.bankProductType, BankProductType::NONE);
    EXPECT_EQ(offer.label, BankProductLabel::None);

    protocol::OfferStructure sent;
    sent.paymentKey = "welcome";
    sent.priceString = "CASH:1.99";
    // Building from the server's structure needs no separate Init calls. A key without a dot is
    // all code and leaves the name empty.
    const SpecialOfferResource fromServer(sent);
    EXPECT_EQ(fromServer.codePayment, "welcome");
    EXPECT_EQ(fromServer.namePayment, "");
    EXPECT_TRUE(fromServer.IsPayment());
}

}  // namespace
}  // namespace zarn::config
