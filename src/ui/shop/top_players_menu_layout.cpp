/*
 * Builds the widget trees of the leaderboard page and its rows, and binds them to the fields that
 * TopCell and TopPlayersMenu fill later. The row layout serves twice: as the template given to the
 * recycling list, and as the pinned row with the player's own place.
 */
#include "engine/widgets/recycling_list.h"
#include "ui/core/kit.h"
#include "ui/core/list_row.h"
#include "ui/shop/top_players_menu.h"

namespace zarn::ui {
namespace {

// Both the row's own height and the list's itemSize come from this, and they must agree, or rows
// would overlap or leave gaps. With a spacing of 14, a new row starts every 164 units.
constexpr float kCellHeight = 150;

}  // namespace

View TopCell::Layout(std::string name) {
    return kit::Part<TopCell>(
               std::move(name),
               [](TopCell& self) -> Views {
                   // The background and progress sprites are only a start: SetPlayer sets both
                   // again for the player's own row or another's. The badge has no sprite until a
                   // place from 1 to 3 gives it one.
                   return {
                       kit::Icon("Background", "top_cell_background_default").Fill().Bind(self.background),
                       kit::Icon("Badge", {}, 110).At(Align::kLeft, {20, 0}).Bind(self.badge),
                       kit::Title("Place", 48).At(Align::kLeft, {110, 70}, {20, 0}).Bind(self.place),
                       kit::Label("Name", 44)
                           .TextAlign(Align::kLeft)
                           .At(Align::kLeft, {480, 60}, {150, 20})
                           .Bind(self.nickname),
                       kit::Label("Team", 30)
                           .TextAlign(Align::kLeft)
                           .TextColor(palette::kSoftText)
                           .At(Align::kLeft, {480, 40}, {150, -30})
                           .Bind(self.team),
                       kit::Icon("Progress", "top_cell_progress_default")
                           .At(Align::kRight, {420, 104}, {-12, 0})
                           .Bind(self.progress),
                       kit::Row("Level", {.spacing = 8},
                                {kit::Icon("Star", "iconStar", 54), kit::FittedLabel("Value", 40).Bind(self.level)})
                           .At(Align::kRight, {140, 70}, {-230, 0}),
                       kit::Row("Rating", {.spacing = 8},
                                {kit::Icon("Cup", "titlePrize", 60), kit::FittedLabel("Value", 44).Bind(self.rating)})
                           .At(Align::kRight, {190, 70}, {-24, 0})};
               })
        .Size(1000, kCellHeight);
}

// The pinned row is 150 high and stands 20 above the bottom edge, so it takes up 170; the list
// stops 190 above that edge to stay clear of it. HideWhenAway is given the Content group, not the
// node that holds this component.
View TopPlayersMenu::Layout() {
    return kit::Part<TopPlayersMenu>("TopPage", [](TopPlayersMenu& self) -> Views {
        return {
            kit::Group("Content",
                       {kit::Ribbon("Header", palette::kYellow).Term("LeaderboardTitle").At(Align::kTop, {0, -10}),
                        View("List")
                            .With<RecyclingList>(
                                RecyclingOptions{.itemSize = kCellHeight, .spacing = 14, .padding = {20, 10, 20, 10}},
                                ListRow<TopCell>::Of(TopCell::Layout("TopCell")))
                            .Fill({20, 150, 20, 190})
                            .Bind(self.infinityScroll),
                        TopCell::Layout("PlayerPlace").At(Align::kBottom, {0, 20}).Bind(self.playerPlaceCell)})
                .Fill()
                .After([&self](Widget& content) { self.HideWhenAway(content.Node()); })};
    });
}

}  // namespace zarn::ui
