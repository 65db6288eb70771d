#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/tween/ease.h"
#include "ui/campaign/chapter_cards.h"
#include "ui/core/tweened_window.h"

namespace zarn::config {
struct SceneResource;
}

namespace zarn::inline engine {
class Button;
class Carousel;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// The glow of one chapter's card, where the chapter wants its own.
struct ChapterZoneCellParams {
    int chapterNumber = 0;
    Color glowColor;
    /// The glow of a card at the side, and of the card in the middle.
    float glowAlphaMin = 0;
    float glowAlphaMax = 1;
};

/// One chapter on the selection carousel, or the last card, for the chapters still to come.
class ChapterZoneCell final : public Component {
public:
    static View Layout();

    void Init(const config::SceneResource* scene);
    void SetLock(int maxChapter, int maxProgress);
    int ChapterNumber() const { return chapterNumber_; }
    bool IsLocked() const;
    /// A card tells about its chapter only while it stands in the middle.
    void SetActiveTexts(bool value);
    /// Away from the middle a card shrinks, rises and loses its glow.
    void LateUpdate() override;

    Ref<Image> icon;
    Ref<GameObject> glow;
    Ref<GameObject> shade;
    Ref<GameObject> lock;
    Ref<Text> chapterDescription;
    Ref<GameObject> voidZone;
    std::vector<ChapterZoneCellParams> zonesParams;

private:
    int chapterNumber_ = -1;
    float glowAlphaMin_ = 0;
    float glowAlphaMax_ = 1;
    CardFade glowFade_;
};

/// The campaign's chapters side by side; an open one can be chosen for the campaign page.
class ChapterSelectionWindow final : public SheetWindow {
public:
    static View Layout();

    void Init();
    void Show();
    void Hide();
    void OnSelectClick();

    Ref<Carousel> scrollView;
    Ref<GameObject> chaptersContainer;
    Ref<Text> chapterName;
    Ref<Text> chapterRequirements;
    Ref<GameObject> selectBtn;
    std::vector<Ref<ChapterZoneCell>> chapterCells;

private:
    void OnSelectionChange();
    /// The chapter's name and requirement shrink away while the cards move and pop back for the one that stops.
    void OnScrolling();
    void TweenHeader(float to, Ease ease);
    void ShowCentredTexts();

    bool scrolling_ = false;
};

}  // namespace zarn::ui
