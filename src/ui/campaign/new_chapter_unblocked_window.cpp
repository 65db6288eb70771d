/*
 * Fills the new chapter window from the chapter's number and the ability table, opens it, and runs
 * the caller's action after it has closed. `Show` stores that action and `Hide` hands it on
 * through the closing callback.
 */
#include "ui/campaign/new_chapter_unblocked_window.h"

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/battle/ability_cell.h"

namespace zarn::ui {

std::vector<config::AbilityType> NewChapterUnblockedWindow::NewAbilitiesOf(int chapterNumber) {
    std::vector<config::AbilityType> abilities;
    for (const config::AbilityResource& ability : GameRegister::Get<config::ResourceManager>().GetAbilities())
        if (ability.unlockChapter == chapterNumber) abilities.push_back(ability.abilityType);
    return abilities;
}

void NewChapterUnblockedWindow::Show(int chapterId, Action onClose) {
    onClose_ = std::move(onClose);
    // Sprites, terms and unlocks go by the chapter's number, not its id: number 3 gives
    // "ZoneChapter3".
    const int number = GameRegister::Get<config::ResourceManager>().GetChapterById(chapterId).chapterNumber;
    chapterIcon->SetSprite("ZoneChapter" + std::to_string(number));
    chapterName->SetTerm("ChapterName" + std::to_string(number));
    chapterDescription->SetTerm("ChapterDescription" + std::to_string(number));
    const std::vector<config::AbilityType> abilities = NewAbilitiesOf(number);
    newAbilitiesText->SetActive(!abilities.empty());
    // Cells are reused between openings, so each is switched on or off anew. With two abilities
    // and four cells, the first two are filled and the others hidden.
    for (size_t i = 0; i < abilityCells.size(); ++i) {
        AbilityCell& cell = *abilityCells[i];
        cell.Node().SetActive(i < abilities.size());
        if (i >= abilities.size()) continue;
        cell.SetAbility(abilities[i]);
        cell.SetInteractable(false);
        cell.KeepColoursWhileLocked();
    }
    OpenPopup();
}

void NewChapterUnblockedWindow::Hide() {
    ClosePopup({this,
                [this] {
                    // The action is moved to a local before it runs, so it may show this window
                    // again and store a new one. An empty action is skipped.
                    if (Action closed = std::move(onClose_)) closed();
                }},
               "Click");
}

}  // namespace zarn::ui
