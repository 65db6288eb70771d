#pragma once

#include <vector>

#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"
#include "ui/shop/bank_cells.h"

namespace zarn::ui {

class View;

/// The four chests for sale.
class ChestSection final : public Component {
public:
    void Init(const std::vector<BankProduct>& products, BuyCallback buyCallback, BuyByKindCallback buyByKind,
              Action refreshBank);
    void RefreshAdsInfo();
    /// A tap greys the bunch's button until the purchase is done; a purchase that never happens gives it back.
    void GiveButtonsBack();
    void UpdateEverySecond();
    /// Opens one epic chest with the keys just bought; should that fail, the keys are shown instead.
    void OpenEpicChestByKey(protocol::Awards keysAwards);

    Ref<ChestCellBehaviour> goldChest;
    Ref<ChestCellBehaviour> epicChest;
    Ref<ChestsBunchCellBehaviour> chestsBunch;
    Ref<FreeChestCellBehaviour> freeChest;

private:
    void OnBuyFail(net::ErrorEnum error);

    bool isInited_ = false;
    protocol::Awards keysAwards_;
};

}  // namespace zarn::ui
