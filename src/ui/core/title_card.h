#pragma once

#include "ui/core/view.h"

namespace zarn::ui {

/// The game's name on its backdrop, shared by the splash and the loading screen.
View TitleCard(std::string name, float logoScale = 1);

}  // namespace zarn::ui
