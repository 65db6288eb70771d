/*
 * Builds the chapter, milestone and time-reward buttons as view descriptions for a `PlayTab` page.
 * The two reward buttons bind nodes into the page's own fields, through which the page later
 * shakes the button or shows its mark. The click handlers capture nothing: they call a static
 * method of `PlayTab` or go through `AppMenu`, and `self` is passed beside them.
 */
#include "ui/menus/play_tab_layout.h"

#include "ui/campaign/chapter_reward_window.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_tab.h"

namespace zarn::ui::play_tab {
namespace {

constexpr float kButtonSize = 130;
/// Wide enough to show round the button's edge as it breathes.
constexpr float kGlowSize = 230;

}  // namespace

// The negative offset hangs the text below its parent's bottom edge, and its 200 units let a term
// run wider than the 130-unit button.
View Caption(std::string term) {
    return kit::Label("Caption", 30).Term(std::move(term)).At(Align::kBottom, {200, 36}, {0, -30});
}

View ChaptersButton(PlayTab& self) {
    return kit::IconButton("ChaptersButton", "chapterWood", kit::Role::Neutral, kButtonSize)
        .Add({Caption("ChaptersTitle")})
        .OnClick({self, [] { PlayTab::OnSelectChapterClick(); }});
}

// The holder has the button's 130 units, not the glow's 230, so the glow reaches 50 units past it
// on each side without taking room in the page's layout.
View StageRewardButton(PlayTab& self, Views extras) {
    return kit::Group("StageRewardHolder",
                      {kit::Sunburst("StageRewardGlow", kGlowSize).At(Align::kCenter),
                       kit::IconButton("StageRewardButton", "titlePrize", kit::Role::Main, kButtonSize)
                           .Add(std::move(extras))
                           .OnClick({self, [] { AppMenu::Main().chapterRewardWindow->Show(); }})
                           .At(Align::kCenter)
                           .Bind(self.stageRewardBtn)})
        .Size(kButtonSize, kButtonSize);
}

View TimeRewardButton(PlayTab& self) {
    return kit::Group("TimeRewardHolder",
                      {kit::Sunburst("TimeRewardGlow", kGlowSize).At(Align::kCenter),
                       kit::IconButton("TimeRewardButton", "timeRewardIcon", kit::Role::Neutral, kButtonSize)
                           .Add({Caption("TimeRewardCaption"),
                                 kit::Badge("Ready").Hidden().Bind(self.timeRewardNotificationLabel)})
                           .OnClick({self, [] { PlayTab::OnTimeRewardBtnClick(); }})
                           .At(Align::kCenter)})
        .Size(kButtonSize, kButtonSize);
}

}  // namespace zarn::ui::play_tab
