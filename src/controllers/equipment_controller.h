#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "protocol/profile/equipment.h"

namespace zarn::protocol {
struct RerollItemPropertiesResponse;
}

namespace zarn::controllers {

/// Rerolls an item's properties for runes.
class EquipmentController : public AbstractController {
public:
    /// The item as it is now, or nothing after a failure.
    using RerollCallback = Callback<void(const std::optional<protocol::EquipmentItem>&)>;

    /// The caller checks the price and the network first.
    void RerollItemProperty(protocol::EquipmentRef itemRef, int16_t propertyId, RerollCallback callback);

    /// A change to an item waits for the server. The item window also sets it around an upgrade.
    bool IsItemChanging = false;

private:
    void ApplyReroll(const protocol::EquipmentRef& itemRef, const protocol::RerollItemPropertiesResponse& response);
};

}  // namespace zarn::controllers
