#pragma once

namespace zarn::controllers {

/// The parts of the main menu that an answer from the server can put out of date. They may be off screen.
class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;

    virtual void UpdateAllParameters(bool coins, bool credits) = 0;
    virtual void UpdateEquipmentTab() = 0;

    // The campaign tab, then the runner tab.
    virtual void UpdatePlayTabs() = 0;
    virtual void SetTimeRewardMark(bool visible) = 0;
    /// The count shows only above 0.
    virtual void SetLetterButtons(bool visible, int unreadCount) = 0;
};

}  // namespace zarn::controllers
