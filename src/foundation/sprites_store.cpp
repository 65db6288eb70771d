#include "foundation/sprites_store.h"

#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {

void SpritesStore::CleanOut() {
    if (Sprites.empty()) return;
    const size_t removed = std::erase(Sprites, "");
    if (removed == 0) return Console::Log("Пустых ссылок в SpritesStore не найдено");
    Console::LogWarning(
        Format("SpritesStore очищен от пустых ссылок на спрайты, удалено: {0}\n"
               "Не забудьте зааплаить префаб SpritesStore!",
               removed));
}

}  // namespace zarn::inline foundation
