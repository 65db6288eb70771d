#pragma once

#include <string>

#include "ui/core/view.h"

// The blocks that the campaign and runner pages share.

namespace zarn::ui {

class PlayTab;

namespace play_tab {

/// What an icon-only button opens, under it.
View Caption(std::string term);
/// Opens the chapter selection.
View ChaptersButton(PlayTab& self);
/// Opens the milestones. It sits in a holder of its own, so that it can shake about a place of its own, over the glow
/// that lights while a reached milestone waits; `extras` go on its face.
View StageRewardButton(PlayTab& self, Views extras = {});
/// Opens what the time away has earned, over the glow that lights while it waits.
View TimeRewardButton(PlayTab& self);

}  // namespace play_tab
}  // namespace zarn::ui
