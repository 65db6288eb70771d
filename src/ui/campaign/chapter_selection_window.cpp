/*
 * Lets the player browse the chapters on a carousel and choose an open one. Init ties the scenes,
 * sorted by chapter, to a fixed set of cards and ends them with a null scene for the chapters
 * still to come; Show then needs only to renew the locks from the profile and scroll to the
 * selected chapter. While the cards move, their texts go and the header shrinks; the selection
 * event brings both back for the centred card. Card order, carousel index and chapter order have
 * to agree.
 */
#include "ui/campaign/chapter_selection_window.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "config/resources/scene_resources.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/math.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/campaign/milestones.h"
#include "ui/core/app_menu.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {
namespace {

// A card at distance 1 is at 0.7 of its size and 110 higher; at distance 0.5 it is at 0.85 and 55
// higher.
constexpr float kFarScale = 0.7f;
constexpr float kFarRise = 110;
constexpr float kHeaderSeconds = 0.2f;

}  // namespace

void ChapterZoneCell::Init(const config::SceneResource* scene) {
    // The card without a scene keeps -1, so the tests for a positive number in this file pass it
    // over.
    chapterNumber_ = scene ? scene->chapterNumber : -1;
    // A chapter without an entry keeps the colour from the layout and the default glow range of 0
    // to 1.
    const auto params = std::ranges::find(zonesParams, chapterNumber_, &ChapterZoneCellParams::chapterNumber);
    if (scene && params != zonesParams.end()) {
        // Hidden graphics are recoloured too, and each keeps its own alpha, so only the hue
        // changes.
        for (Graphic* graphic : glow->FindAllInChildren<Graphic>(Inactive::Include))
            graphic->SetColor(params->glowColor.WithAlpha(graphic->Alpha()));
        glowAlphaMin_ = params->glowAlphaMin;
        glowAlphaMax_ = params->glowAlphaMax;
    }
    glowFade_.Collect(*glow);
    voidZone->SetActive(!scene);
    icon->Node().SetActive(scene != nullptr);
    // The card for chapters to come shows its lock without the shade. SetLock returns early for
    // it, so this state lasts.
    if (!scene) {
        lock->SetActive(true);
        shade->SetActive(false);
        chapterDescription->SetTerm("NextChaptersDescription");
        return;
    }
    icon->SetSprite(ChapterArt(chapterNumber_));
    chapterDescription->SetTerm("ChapterDescription" + std::to_string(chapterNumber_));
}

void ChapterZoneCell::SetLock(int maxChapter, int maxProgress) {
    if (chapterNumber_ <= 0) return;
    const config::ChapterResource* max =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(maxChapter);
    // A current chapter that the resources do not hold is passed on as having 0 stages.
    const bool open = chapters::IsOpen(chapterNumber_, maxChapter, maxProgress, max ? max->stages : 0);
    lock->SetActive(!open);
    shade->SetActive(!open);
}

void ChapterZoneCell::SetActiveTexts(bool value) {
    chapterDescription->Node().SetActive(value);
}

bool ChapterZoneCell::IsLocked() const {
    // The lock object is itself the record of the state, with no field beside it. Switching it on
    // or off therefore also decides whether the chapter can be selected.
    return lock->IsActive();
}

void ChapterZoneCell::LateUpdate() {
    const Vector3 place = Node().LocalPosition();
    const float away = CardDistance(place.x);
    Node().SetLocalScale(Lerp(1.f, kFarScale, away));
    Node().SetLocalPosition({place.x, Lerp(0.f, kFarRise, away), place.z});
    // The maximum belongs to the middle. With a range of 0.25 to 1, a card at distance 0.5 glows
    // at 0.625.
    glowFade_.Set(Lerp(glowAlphaMax_, glowAlphaMin_, away));
}

void ChapterSelectionWindow::Init() {
    scrollView->selectionChanged.Subscribe(this, [this](GameObject&) { OnSelectionChange(); });
    scrollView->scrolling.Subscribe(this, &ChapterSelectionWindow::OnScrolling);
    // Pointers suffice, because a cell takes the chapter number from its scene during Init and
    // does not keep the scene.
    std::vector<const config::SceneResource*> scenes;
    for (const auto& scene : GameRegister::Get<config::ResourceManager>().GetScenes()) {
        if (scene.chapterNumber > 0) scenes.push_back(&scene);
    }
    std::ranges::stable_sort(scenes, {}, &config::SceneResource::chapterNumber);
    scenes.push_back(nullptr);
    // With three chapters there are four entries: cards 0 to 2 show chapters, card 3 the ones to
    // come, and the rest are switched off.
    for (size_t i = 0; i < chapterCells.size(); ++i) {
        chapterCells[i]->Node().SetActive(i < scenes.size());
        if (i < scenes.size()) chapterCells[i]->Init(scenes[i]);
    }
    scrollView->Recollect();
}

void ChapterSelectionWindow::Show() {
    OpenPopup({this, [] {
                   AppMenu::Main().SetEnableTabRender(false, false);
                   AppMenu::Main().EnableSwipeDetection(false);
               }});
    const auto& profile = GameRegister::Get<model::UserProfile>();
    // Progress can change between two showings, so the locks are set each time, before the scroll
    // can report a selection that reads them.
    for (const Ref<ChapterZoneCell>& cell : chapterCells)
        cell->SetLock(profile.currentChapter, profile.chapterProgress);
    // Chapter 3 stands at index 2, which relies on chapter numbers running from 1 without gaps. A
    // selected number below 1 falls back to the first card.
    scrollView->ScrollTo(std::max(0, PlayTab::SelectedChapterNumber() - 1), Carousel::Move::Instant);
}

void ChapterSelectionWindow::Hide() {
    AppMenu::Main().EnableSwipeDetection(true);
    AppMenu::Main().SetEnableTabRender(true, false);
    ClosePopup();
}

void ChapterSelectionWindow::OnSelectionChange() {
    const int index = scrollView->CenteredIndex();
    if (index < 0 || index >= static_cast<int>(chapterCells.size())) return;
    const ChapterZoneCell& cell = *chapterCells[index];
    const int n = cell.ChapterNumber();
    const bool locked = cell.IsLocked();
    ShowCentredTexts();
    chapterName->Node().SetActive(n > 0);
    if (n > 0) {
        chapterName->SetLiteralText(Format("{0}. {1}", n, Localization::Translate("ChapterName" + std::to_string(n))));
        chapterRequirements->SetLiteralText(Format(Localization::Translate("ChapterRequirement"), n - 1));
    }
    // A locked chapter names the one before it, so chapter 3 asks for chapter 2. Chapter 1 has
    // none before it and shows no requirement.
    chapterRequirements->Node().SetActive(n > 1 && locked);
    selectBtn->SetActive(n > 0 && !locked);
    // Arms OnScrolling again, so the next movement can shrink the header once more.
    scrolling_ = false;
    if (n > 0) {
        // Starting from zero gives the full pop even if the shrinking was cut short or did not
        // happen.
        for (Text* text : {chapterName.Get(), chapterRequirements.Get()}) text->Node().SetLocalScale(0);
        TweenHeader(1, Ease::OutBounce);
    }
}

void ChapterSelectionWindow::OnScrolling() {
    // The event can repeat during one movement; without this flag each repeat would restart the
    // shrinking.
    if (scrolling_) return;
    scrolling_ = true;
    for (const Ref<ChapterZoneCell>& cell : chapterCells) cell->SetActiveTexts(false);
    TweenHeader(0, Ease::InBounce);
}

void ChapterSelectionWindow::ShowCentredTexts() {
    const int centred = scrollView->CenteredIndex();
    for (int i = 0; i < static_cast<int>(chapterCells.size()); ++i) chapterCells[i]->SetActiveTexts(i == centred);
}

void ChapterSelectionWindow::TweenHeader(float to, Ease ease) {
    for (Text* text : {chapterName.Get(), chapterRequirements.Get()}) {
        // A shrink and a pop may overlap, and both drive the same scale, so the older tween has to
        // end first.
        Tweens::Kill(text->Node());
        Tweens::Scale(text->Node(), to, kHeaderSeconds).SetEase(ease).Unscaled();
    }
}

void ChapterSelectionWindow::OnSelectClick() {
    Audio::Play("Click");
    const int index = scrollView->CenteredIndex();
    if (index >= 0 && index < static_cast<int>(chapterCells.size())) {
        const int n = chapterCells[index]->ChapterNumber();
        // Repeats the conditions under which the button is shown, so a click that comes while the
        // centred card is locked or has no chapter selects nothing. The window closes in either
        // case.
        if (n > 0 && !chapterCells[index]->IsLocked()) {
            // Whichever page opened the window, both show and play the chapter chosen.
            AppMenu::Main().campaignMenu->SelectChapter(n);
            AppMenu::Main().UpdatePlayTabs();
        }
    }
    Hide();
}

}  // namespace zarn::ui
