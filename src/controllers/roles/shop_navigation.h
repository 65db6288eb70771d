#pragma once

#include "engine/core/callback.h"

namespace zarn::controllers {

/// Takes the player to where missing money can be had.
class IShopNavigation {
public:
    virtual ~IShopNavigation() = default;

    /// Both slide the main menu to the bank and scroll it to that section.
    virtual void GoToCrystals() = 0;
    virtual void GoToCoins() = 0;
    virtual void GoToRunes() = 0;
    virtual void ShowEnergyPurchaseBox() = 0;
    /// The small bank that opens inside a level.
    virtual void ShowSimpleBank(Action onClose) = 0;
};

}  // namespace zarn::controllers
