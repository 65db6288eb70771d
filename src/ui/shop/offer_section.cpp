/*
 * Shows one bank product as a starter offer. InitByResource reads the rewards out of the product's
 * payment text, then sets the back, the cells, the title and the price from it. It keeps the
 * product and the callback, and OnButtonClick hands that same product to the callback. A text that
 * cannot be read ends InitByResource before any field or widget changes.
 */
#include "ui/shop/offer_section.h"

#include "controllers/product_receiving_service.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/shop/offer_cell_behaviour.h"
#include "ui/shop/offers_popup.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;
// The starter offer's back: white for the first chapter's offer, and every other one, green for those between.
constexpr Color DEFAULT_BACK_COLOR = kWhite;
constexpr Color OTHER_BACK_COLOR = Color::Hex(0x7CE07A);
controllers::ProductReceivingService& Receiving() {
    return GameRegister::Get<controllers::ProductReceivingService>();
}

}  // namespace

bool OfferSection::InitByResource(const BankProduct& product, BuyCallback buyCallback) {
    const auto params = ReadOfferRewards(product.paymentKey, product.paymentParams);
    if (!params) return false;
    resource_ = product;
    buyCallback_ = std::move(buyCallback);
    // The code tells which chapter the offer belongs to.
    const int code = TryParse<int>(product.codePayment).value_or(1);
    // A code that is not a number counts as 1. Codes 1 and 3 give white, 2 gives green, and the
    // cells get the same colour.
    const Color backColour = code % 2 == 1 ? DEFAULT_BACK_COLOR : OTHER_BACK_COLOR;
    SetBackColor(backColour);
    for (const Ref<OfferCellBehaviour>& cell : Cells) cell->Hide();
    size_t filled = 0;
    for (const auto& param : *params) {
        if (filled == Cells.size()) {
            Console::LogWarning("The starter offer " + product.paymentKey + " holds more than its cells show");
            break;
        }
        // A cell that refuses its reward is offered the next one, so no gap opens between the
        // filled cells.
        if (Cells[filled]->Init(param, backColour)) ++filled;
    }
    titleText->SetText(code == 1 ? Localization::Translate("SpecialOffer")
                                 : Format(Localization::Translate("SpecialOfferOtherChapters"), code));
    // The kind is chosen once, so that the icon and the number speak of the same price.
    const WithdrawKindEnum kind = Receiving().GetPriorityPriceKind(product);
    priceIcon->SetSprite(Prices::GetPriceIcon(kind));
    priceText->SetLiteralText(std::to_string(Prices::GetPriceByKind(product, kind)));
    return true;
}

void OfferSection::SetBackColor(Color color) {
    coloredBack->SetColor(color);
}

void OfferSection::OnButtonClick() {
    if (buyCallback_) buyCallback_(resource_, Vector2(0));
}

}  // namespace zarn::ui
