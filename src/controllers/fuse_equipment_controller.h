#pragma once

#include <optional>
#include <vector>

#include "config/resources/economy.h"
#include "controllers/abstract_controller.h"
#include "protocol/features/upgrades.h"

namespace zarn::controllers {

/// Fuses equal items into a rarer one, and takes items apart. After a refusal the items are those the server has.
class FuseEquipmentController : public AbstractController {
public:
    /// A failed one has nothing but its `result`.
    struct FusingResult {
        ErrorEnum result = ErrorEnum::OK;
        std::optional<protocol::EquipmentItem> prevItem;
        std::optional<protocol::EquipmentItem> nextItem;
        int16_t resultLevel = 0;
        protocol::Awards refund;

        bool IsOk() const { return result == ErrorEnum::OK; }
    };

    static constexpr int ITEMS_TO_FUSE = config::kItemsToFuse;

    /// The result takes the place of the first item.
    void FuseItems(std::vector<protocol::EquipmentRef> items, Callback<void(const FusingResult&)> onResult);
    /// When the check-in before it fails or no answer comes, that is shown and `onFail` is called instead.
    void DisassembleEquip(protocol::EquipmentRef itemRef,
                          Callback<void(const protocol::DisassembleEquipResponse&)> onResult,
                          ErrorCallback onFail = {});

    /// Whether a rarer form of it exists.
    static bool IsFusible(const protocol::EquipmentItem& item);
    /// And the player has enough of its kind, worn or not.
    bool CanFuse(const protocol::EquipmentItem& item) const;
    /// In the backpack.
    bool HasItemsToFuse() const;

private:
    FusingResult ApplyFuse(const protocol::FuseEquipRequest& request, const protocol::FuseEquipResponse& response);
    void RemoveFromProfile(const protocol::EquipmentRef& itemRef);
    void TakeServerItems(const protocol::FuseEquipResponse& response);
};

}  // namespace zarn::controllers
