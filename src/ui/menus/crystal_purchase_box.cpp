/*
 * Asks the player to confirm a pack and runs the given callback on agreement. Closing without
 * buying leaves that callback uncalled, and the next opening replaces it.
 */
#include "ui/menus/crystal_purchase_box.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zarn::ui {

void CrystalPurchaseBox::Show(const std::string& iconName, int priceInCrystals, int coinsCount, int /*timeInHour*/,
                              Action buyCallback) {
    if (!OpenPopup()) return;
    buyCallback_ = std::move(buyCallback);
    // The earlier subscription goes first, or after a second opening one tap would reach OnBuy
    // twice.
    buyButton->clicked.Clear();
    buyButton->clicked.Subscribe(this, &CrystalPurchaseBox::OnBuy);
    TitleText->SetTerm("Get");
    Icon->SetSprite(iconName);
    CountText->SetLiteralText(std::to_string(coinsCount));
    PriceText->SetLiteralText(std::to_string(priceInCrystals));
}

void CrystalPurchaseBox::Close() {
    ClosePopup();
}

void CrystalPurchaseBox::OnBuy() {
    // Only once, however many taps land before the box has closed.
    if (IsAnimating()) return;
    if (Action buy = std::move(buyCallback_)) buy();
    Close();
}

}  // namespace zarn::ui
