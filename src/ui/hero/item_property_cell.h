#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "protocol/profile/equipment.h"

namespace zarn::inline engine {
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// One line of an item's parameters or random properties. A property line carries a reroll button with its rune
/// price; the windows show it hidden.
class ItemPropertyCell final : public Component {
public:
    using PropertyUpdate = Callback<void(const protocol::EquipmentItem&)>;

    static View Layout(std::string name);

    /// A line that is not a random property.
    void SetStaticProperty(const std::string& text);
    /// The `index`th random property of the item, `value` in thousandths.
    void SetProperty(const protocol::EquipmentRef& itemRef, int16_t id, int16_t value, int index, bool enableBtn,
                     PropertyUpdate onPropertyUpdate);
    void ToggleBtn(bool enable);

    /// -1 for a static line.
    int Index() const { return index; }
    int RerollPrice() const { return rerollPrice; }

    Ref<Text> label;
    Ref<Text> price;
    Ref<Button> button;
    /// Covers the line while a reroll is in flight.
    Ref<GameObject> foreground;

private:
    void Reroll();

    std::optional<protocol::EquipmentRef> itemRef;
    int index = -1;
    int rerollPrice = 0;
    int16_t propertyId = 0;
    PropertyUpdate onPropertyUpdate;
};

}  // namespace zarn::ui
