#pragma once

#include <vector>

#include "protocol/features/battle_pass.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class RecyclingList;
class Text;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonRewardCell;
class NotificationLabel;
class View;

/// One reward of a tier: locked until the tier is done, then waiting to be claimed, then received.
class BattlePassRewardCell final : public Component {
public:
    static View Layout(std::string name);

    void Init(int tierIx, protocol::BattlePassGrade grade, const std::string& award);
    void Hide();

    Ref<CommonRewardCell> commonRewardCell;
    Ref<GameObject> locked;
    Ref<GameObject> received;
    Ref<GameObject> glow;
    Ref<Button> button;
    int tierIx = 0;
    protocol::BattlePassGrade grade = protocol::BattlePassGrade::BASE;
};

/// A tier: its number and its three rewards.
class BattlePassTierItem final : public Component {
public:
    static View Layout();

    /// `index` from 0.
    void Reload(RecyclingList& list, int index);
    void Hide();

    Ref<GameObject> selector;
    Ref<Text> tierNumberText;
    Ref<BattlePassRewardCell> baseRewardCell;
    Ref<BattlePassRewardCell> silverRewardCell;
    Ref<BattlePassRewardCell> goldRewardCell;
};

/// The season's tiers, its task and the time it has left.
class BattlePassWindow final : public PopupWindow {
public:
    static constexpr int ALL_ITEMS_CODE = -1;
    static constexpr float internalProgressWidth = 700;
    static constexpr float kScrollSeconds = 0.3f;

    static View Layout();
    /// Awards of the same kind and item add up, except equipment, which stays one award an item.
    static protocol::Awards StackRewards(const std::vector<protocol::BattlePassReward>& rewards);
    /// Where the list rests with `completed` tiers done; none when everything fits.
    static std::optional<float> ScrollPositionFor(int completed, float itemSize, float contentHeight, float viewHeight);

    void Show();
    void Hide();
    void SendBattlePassRewardRequest(int tierIx, int gradeId);
    void OnBattlePassRewardNotification(const protocol::BattlePassRewardNotification& notification);
    void UpdateProgressBar(float fillPercent);

    Ref<Text> description;
    Ref<Text> currentLevelText;
    Ref<Image> missionIcon;
    Ref<Text> missionText;
    Ref<Button> takeAllButton;
    Ref<Widget> progressBar;
    /// One row a tier, and only as many rows as are in view.
    Ref<RecyclingList> infinityScrollView;
    protocol::Awards awardsByPurchaseBattlePass;

protected:
    void OnCreated() override;

private:
    void init();
    Routine ScrollToCurrentTierNextFrame();
};

/// The pass on the campaign and runner pages: the tiers done, the progress to the next, and the rewards waiting.
class BattlePassPanel final : public Component {
public:
    static View Layout();
    /// Every panel of the pages.
    static void InitAll();

    void Init();

    Ref<Widget> progressBar;
    Ref<Text> levelText;
    Ref<NotificationLabel> notificationLabel;
    Ref<Button> button;
    Ref<GameObject> body;

private:
    void OnClick();
    Routine StretchNextFrame(float progress);
};

}  // namespace zarn::ui
