#pragma once

#include <vector>

#include "protocol/profile/equipment.h"
#include "ui/core/tweened_window.h"

namespace zarn::ui {

class ItemPropertyCell;
class View;

/// The random properties that an item of this kind and rarity can roll, each with its least and most.
class ItemPropertiesPopup final : public Tweened<BaseUIWindow> {
public:
    static View Layout();

    using BaseUIWindow::Show;
    void Show(const protocol::EquipmentRef& itemRef);
    void Hide() override;

    std::vector<Ref<ItemPropertyCell>> propertyCells;
    /// Shown when the item rolls no properties at all, in place of the hint.
    Ref<GameObject> noPropertiesText;
    Ref<GameObject> hint;
};

}  // namespace zarn::ui
