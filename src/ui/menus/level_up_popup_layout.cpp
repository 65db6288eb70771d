#include "ui/core/kit.h"
#include "ui/menus/level_up_popup.h"

namespace zarn::ui {

View LevelUpPopup::Layout() {
    return kit::Window<LevelUpPopup>("LevelUpPopup", [](LevelUpPopup& self) {
        const View description =
            kit::Label("LevelDescription", 48).At(Align::kTop, {800, 70}, {0, 10}).Bind(self.levelDescription);
        const View buttons = kit::Row("Buttons", {.spacing = 40},
                                      {kit::ActionButton("Ok").Term("ok").Size(300, 130).Bind(self.okButton),
                                       kit::IconCaptionButton("WatchAd", kit::Role::Video, "advertising")
                                           .Term("DoubleReward")
                                           .Size(420, 130)
                                           .Bind(self.adsButton)
                                           .Bind(self.adsIcon, "Icon")})
                                 .At(Align::kBottom, {800, 130}, {0, 0})
                                 .Bind(self.buttonsContainer);
        // Room for the description over the cells and the buttons under them.
        Views views = Contents(self, {description, buttons}, {0, 110, 0, 170});
        // The title is the new level alone, so it stands on a star, as the level does in the top bar.
        views.front() = views.front().After([](Widget& frame) {
            GameObject& header = *frame.Node().FindDescendant("Header");
            kit::Icon("Star", "iconStar", 190)
                .Tint(palette::kYellow)
                .At(Align::kCenter, {0, 6})
                .Build(&header)
                .Node()
                .SetAsFirstSibling();
        });
        return views;
    });
}

}  // namespace zarn::ui
