#pragma once

#include <string>
#include <vector>

#include "protocol/features/leaderboard.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::inline engine {
class Image;
class RecyclingList;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// One row of the leaderboard. Names come from other players, so they are shown exactly as typed.
class TopCell final : public Component {
public:
    static View Layout(std::string name);

    /// The list's player at `index`, from 0; nothing when the list has none there.
    void Reload(RecyclingList& list, int index);
    void Hide() {}
    void SetPlayer(const protocol::RatingProfileStructure& record, int place);

    Ref<Text> place;
    Ref<Text> nickname;
    Ref<Text> team;
    Ref<Text> rating;
    Ref<Text> level;
    Ref<Image> badge;
    Ref<Image> background;
    /// The plate under the level and the rating.
    Ref<Image> progress;
};

/// The best players by rating, with the player's own place pinned below them.
class TopPlayersMenu final : public MainMenuTab {
public:
    static View Layout();

    void OnNewTabSelected(GameObject& newTab) override;
    void SetUpScroll();
    void UpdatePlayerCell();

    /// Only as many rows as are in view, whatever the number of players.
    Ref<RecyclingList> infinityScroll;
    Ref<TopCell> playerPlaceCell;

protected:
    void OnCreated() override { Type = MainMenuScreenIndex::TOP; }
};

}  // namespace zarn::ui
