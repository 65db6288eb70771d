/*
 * Builds the pause popup's view tree and binds the widgets that PauseMenu drives later into its
 * fields. Three lines are stacked in a column: the sound switch, the well of abilities and the two
 * buttons. The taps come back through OnHomeClick and OnResumeClick.
 */
#include "engine/widgets/toggle.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/pause_menu.h"
#include "ui/core/kit.h"

namespace zarn::ui {
namespace {

/// Tall enough for a description of two lines under the ability's name, as in the ability choice.
constexpr Vector2 kAbilityCell{740, 190};

}  // namespace

View PauseMenu::Layout() {
    using Self = PauseMenu;
    return kit::Window<Self>("PauseMenu", [](Self& self) -> Views {
        const View sound = kit::Row("SoundRow", {.spacing = 24},
                                    {kit::Icon("SoundIcon", "soundOn", 90), kit::FittedLabel("Sound").Term("Sound"),
                                     kit::Switch("SoundSwitch").Bind(self.soundBtn)});
        // The pool's template takes the same kAbilityCell size as the grid's cells, so change both
        // through that constant. The label ends 80 units down (20 + 60), and the grid's inset of
        // 90 keeps the cells clear of it.
        const View abilities =
            kit::Well(
                "Abilities",
                {kit::Label("AbilitiesLabel", 40).Term("TakenAbilities").Top(60, {0, 20}).Bind(self.abilitiesLabel),
                 kit::ScrollGrid("AbilityCells", {.cellSize = kAbilityCell, .spacing = {16, 16}, .columns = 1})
                     .Fill({16, 90, 16, 16})
                     .Bind(self.abilityCellsContainer, "Content"),
                 kit::Group("CellsPool")
                     .With<ObjectPool>(AbilityCell::Layout().Size(kAbilityCell.x, kAbilityCell.y).AsTemplate())
                     .Bind(self.abilityCellsPool)})
                .Bind(self.abilitiesPanel);
        const View buttons = kit::Row("Buttons", {.spacing = 40},
                                      {kit::IconCaptionButton("Home", kit::Role::Danger, "homeIcon")
                                           .Term("ToMenu")
                                           .Size(330, 140)
                                           .OnClick(self, &Self::OnHomeClick),
                                       kit::ActionButton("Resume", kit::Role::Main)
                                           .Term("Resume")
                                           .Size(400, 140)
                                           .OnClick(self, &Self::OnResumeClick)});
        // Closing the window runs the same handler as the Resume button, and a tap on the backdrop
        // does not close it.
        const kit::Frame frame{.onClose = {self, [&self] { self.OnResumeClick(); }}, .closeOnBackdrop = false};
        // The well takes the height the other lines leave: 1240 - 110 - 150 - 2 * 30 = 920, less
        // whatever the frame itself uses.
        return {kit::Popup(self, {900, PauseMenu::kHeight}, frame,
                           {kit::Column("Lines", {.spacing = 30, .stretch = true},
                                        {sound.Size(0, 110), abilities.Size(0, 0).Flexible(), buttons.Size(0, 150)})
                                .Fill()})
                    .Bind(self.title, "Title")};
    });
}

}  // namespace zarn::ui
