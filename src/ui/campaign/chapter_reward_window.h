#pragma once

#include <vector>

#include "ui/campaign/chapter_cards.h"
#include "ui/core/tweened_window.h"

namespace zarn::config {
struct StageRewardResource;
}

namespace zarn::inline engine {
class Button;
class Carousel;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class CommonCell;
class View;

/// One milestone of the campaign on the rewards carousel.
class ChapterCell final : public Component {
public:
    static View Layout();

    void Init(const config::StageRewardResource& milestone, bool available);
    void OnTakenReward(int takenId);
    int MilestoneId() const { return id_; }
    /// Away from the middle a card shrinks, fades and sinks.
    void LateUpdate() override;

    Ref<Image> icon;
    Ref<Text> label;
    Ref<Text> stage;
    Ref<GameObject> effect;

private:
    int id_ = 0;
    CardFade effectFade_;
};

/// The milestones of the campaign around the one to claim now, with its awards, claimed plainly or with a video bonus.
class ChapterRewardWindow final : public SheetWindow {
public:
    static View Layout();

    void Init();
    void Show();
    void Hide();
    void OnTakeClick();
    void OnAdsClick();

    Ref<ObjectPool> chapterCellsPool;
    Ref<Carousel> scrollView;
    Ref<GameObject> chaptersContainer;
    std::vector<Ref<CommonCell>> rewardCells;
    Ref<Text> chapterDescription;
    Ref<Button> takeButton;
    Ref<Button> adsButton;

private:
    void OnSelectionChange();
    void FillPanel(const config::StageRewardResource* milestone);
    void Claim(bool withBonus);
    void OnTaken(int index, int id);
    /// The buttons as the milestone in the middle allows.
    void Unlock();

    std::vector<Ref<ChapterCell>> chapterCells_;
    const config::StageRewardResource* selectedResource_ = nullptr;
};

}  // namespace zarn::ui
