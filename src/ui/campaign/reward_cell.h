#pragma once

#include <string>

namespace zarn::ui {

class View;

/// An award's picture on a tile with its "x" count: a `CommonCell` with an "Icon" and a "Label".
View RewardCell(std::string name, float size = 170);

}  // namespace zarn::ui
