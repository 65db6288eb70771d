#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "net/command/error_enum.h"
#include "protocol/profile/items.h"
#include "services/chapter_start_params.h"
#include "ui/menus/play_tab.h"

namespace zarn::ui {

class RewardChestSlots;
class View;

/// The page that starts a chapter of the campaign.
class CampaignMenu final : public PlayTab {
public:
    static View Layout();

    void Init();
    void UpdateMenu() override;
    void SelectChapter(int number) override;
    /// A new installation follows the chapter the server knows of; `force` does so on any installation.
    void RestoreChapterOnReinstall(bool force);
    void LoadChapter(int chapterNumber, services::ChapterStartParams params, Action callback = {});
    void SetVisibleFastBattleButton(bool value);
    /// Each chest cell shows the profile's chest of its slot.
    void InitRewardChests();
    /// A chest just won flies into its slot, or into this page's button while another page is shown. Chests won
    /// together fly one after another, once the menu is back and clear.
    void ShowGettingChestReward(const protocol::ChestItem& chest);

    /// One picture for each chapter, in chapter order.
    std::vector<Ref<GameObject>> chapters;
    Ref<GameObject> fastBattleBtn;
    Ref<Text> stageRewardText;
    /// Marks that a reached milestone waits to be taken.
    Ref<GameObject> stageRewardLabel;
    Ref<RewardChestSlots> rewardChestCells;

private:
    /// The next milestone on its button, which shakes while any reached one waits.
    void UpdateStageReward();
    void OnPlayBtnClick();
    void TryLoadDraskelScene();
    void OnChapterLoaded(bool ok, int chapterNumber, services::ChapterStartParams params, const Action& callback);
    Routine FlyChestsIn();

    std::deque<protocol::ChestItem> arrivingChests_;
    /// The slot of the chest in the air, or none.
    std::optional<int> chestInFlight_;
    RoutineHandle chestFlights_;
};

}  // namespace zarn::ui
