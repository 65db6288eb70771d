#pragma once

#include <vector>

#include "config/ability_type.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class AbilityCell;
class View;

/// Announces a chapter that the last victory opened, with the run abilities that first appear in it.
class NewChapterUnblockedWindow final : public SheetWindow {
public:
    static View Layout();
    /// The abilities that a chapter brings, in the order of the ability table.
    static std::vector<config::AbilityType> NewAbilitiesOf(int chapterNumber);

    /// `onClose` runs once the window has gone.
    void Show(int chapterId, Action onClose);
    void Hide();

    Ref<Image> chapterIcon;
    Ref<Text> chapterName;
    Ref<Text> chapterDescription;
    Ref<GameObject> newAbilitiesText;
    std::vector<Ref<AbilityCell>> abilityCells;

private:
    Action onClose_;
};

}  // namespace zarn::ui
