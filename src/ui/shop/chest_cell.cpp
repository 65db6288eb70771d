/*
 * Shows a chest as an item cell with a lock over it: Layout binds the icon and the lock, Init
 * picks the sprite by chest id, and SetInactive switches the lock.
 */
#include "ui/shop/chest_cell.h"

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View ChestCell::Layout(std::string name, float size) {
    return kit::Part<ChestCell>(std::move(name),
                                [size](ChestCell& self) -> Views {
                                    return {kit::ItemCell("Cell", protocol::ResourceRarity::COMMON, {}, size)
                                                .Fill()
                                                .Bind(self.icon, "Icon")
                                                .Bind(self.inactive, "Locked")};
                                })
        .Size(size, size);
}

void ChestCell::Init(int chestId) {
    const config::ChestResource* chest = GameRegister::Get<config::ResourceManager>().GetChestResource(chestId);
    if (!chest) Console::LogWarning("ChestCell: there is no chest " + std::to_string(chestId));
    // An unknown id is logged and gets the general "chest" sprite, so the cell is not left without
    // a picture.
    icon->SetSprite(chest ? chest->iconKey : "chest");
    // Init clears the lock, so a locked chest needs SetInactive(true) after it.
    SetInactive(false);
}

void ChestCell::SetInactive(bool value) {
    inactive->SetActive(value);
}

}  // namespace zarn::ui
