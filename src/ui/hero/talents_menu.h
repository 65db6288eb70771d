#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "net/command/error_enum.h"
#include "protocol/profile/item_kinds.h"
#include "ui/core/tweened_window.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::config {
struct TalentLevelResource;
struct TalentResource;
}  // namespace zarn::config

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class Hint;
class TalentsMenu;
class View;

/// One talent: its picture and level, or a question mark while it has none.
class TalentCell final : public Component {
public:
    static View Layout(std::string name, float size);

    void SetLevel(TalentsMenu* parent, protocol::TalentType talentType, int level);
    void ShowHint();
    void HideHint();
    void ShowSelectionFrame(bool shown);
    int GetLevel() const { return curLevel; }
    protocol::TalentType GetType() const { return type; }

    Ref<Button> talentBtn;
    Ref<Image> icon;
    Ref<GameObject> selectionFrame;
    Ref<GameObject> questionMark;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<GameObject> levelPlate;

    protocol::TalentType type = protocol::TalentType::JUMP_HEIGHT;
    int curLevel = 0;

private:
    TalentsMenu* parent_ = nullptr;
};

/// The talents page: a purchase raises a talent the server draws, shown by a lottery over the twelve cells.
class TalentsMenu final : public MainMenuTab {
public:
    static View Layout();

    void ReInit();
    void HideAllHints();
    bool IsTalentsReadyForUpgrade() const;
    void OnUpgradeBtnClicked();
    void ShowRandomGeneration(protocol::TalentType chosenType);
    void ShowHint(const TalentCell& cell, std::string title, std::string text);
    bool IsBusy() const { return busy_; }

    /// When a purchase starts.
    Event<> OnTalentUpgrade;

    /// In `TalentType` order, from `JUMP_HEIGHT`.
    std::vector<Ref<TalentCell>> cells;
    Ref<Text> upgradedText;
    Ref<GameObject> buttonPanel;
    Ref<Text> priceText;
    Ref<Text> reachLevelText;
    Ref<Hint> hint;

private:
    void StartGeneration(int purchase);
    void EndPurchase(bool failed, net::ErrorEnum code);
    void SetInputBlocked(bool blocked);

    bool busy_ = false;
};

/// What the purchase raised: the talent, and its value before and after. The talent comes first, then what it does
/// now, then the button; the window closes only once all three are there.
class TalentUpgradeWindow final : public PopupWindow {
public:
    static View Layout();

    void Show(protocol::TalentType type);
    void Hide();
    bool IsRevealed() const { return revealed_; }

    Ref<GameObject> talentsContainer;
    Ref<GameObject> featureContainer;
    Ref<GameObject> closeText;
    Ref<TalentCell> talentCell;
    Ref<Text> talentName;
    Ref<Text> newFeature;
    Ref<GameObject> upgradedFeature;
    Ref<Text> featureName;
    Ref<Text> prevValue;
    Ref<Text> nextValue;

private:
    void ShowLevelChange(const config::TalentResource* res, int level);
    void PrepareReveal();

    Sequence tweenSequence_;
    bool revealed_ = false;
};

}  // namespace zarn::ui
