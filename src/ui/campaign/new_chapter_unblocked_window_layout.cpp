/*
 * Builds the new chapter window: picture, name, description, a row of ability cells under a
 * caption, and a button that closes it just as the frame's own close control does. `Show` later
 * fills the bound fields.
 */
#include "ui/battle/ability_cell.h"
#include "ui/campaign/new_chapter_unblocked_window.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

// The height of the abilities column, 4 * 130 + 3 * 12 = 556, is worked out for this count, so the
// two must change together.
constexpr int kAbilityCells = 4;

}  // namespace

View NewChapterUnblockedWindow::Layout() {
    using Self = NewChapterUnblockedWindow;
    return kit::Window<Self>("NewChapterUnblockedWindow", [](Self& self) -> Views {
        Views cells;
        // Every pass binds to the same vector, so the cells stand there in the order in which
        // `Show` fills them.
        for (int i = 0; i < kAbilityCells; ++i)
            cells.push_back(
                AbilityCell::Layout("Ability" + std::to_string(i + 1)).Size(820, 130).Bind(self.abilityCells));
        // The rays reach 60 past each side of the 300 picture, 420 in all.
        const View chapter = kit::Group("Chapter", {kit::Sunburst("Rays", 420).Fill({-60, -60, -60, -60}),
                                                    kit::Icon("Icon", {}, 300).Fill().Bind(self.chapterIcon)});
        const kit::Frame frame{.title = "NewChapterTitle", .onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Popup(
            self, {940, 1640}, frame,
            {kit::Column("Lines", {.spacing = 18},
                         {chapter.Size(300, 300), kit::Title("Name", 60).Size(820, 80).Bind(self.chapterName),
                          kit::Paragraph("Description", 38).Size(820, 100).Bind(self.chapterDescription),
                          kit::Label("NewAbilities", 42)
                              .Term("NewAbilitiesInChapter")
                              .Size(820, 60)
                              .Bind(self.newAbilitiesText),
                          kit::Column("Abilities", {.spacing = 12}, std::move(cells)).Size(820, 4 * 130 + 3 * 12),
                          kit::ActionButton("Continue", kit::Role::Main)
                              .Term("Continue")
                              .Size(460, 140)
                              .OnClick(self, &Self::Hide)})
                 .Fill()})};
    });
}

}  // namespace zarn::ui
