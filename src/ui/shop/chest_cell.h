#pragma once

#include <string>

#include "ui/core/common_cell.h"

namespace zarn::ui {

class View;

/// A chest won in a run, as a result screen shows it; the lock says that no slot is free for it.
class ChestCell final : public CommonCell {
public:
    static View Layout(std::string name, float size);

    /// Shows the chest of this type, unlocked.
    void Init(int chestId);
    void SetInactive(bool value);

    Ref<GameObject> inactive;
};

}  // namespace zarn::ui
