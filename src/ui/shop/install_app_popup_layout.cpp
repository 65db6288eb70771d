/*
 * Lays out the popup that presents another game and the page buttons that open it. Both are built
 * by looping over kAppNames, so a new name there adds a picture and a button, and needs a sprite
 * to match. Node names carry the link to the logic: InstallAppPopup::Show and RefreshAll find the
 * right picture or button by comparing them with the game's name.
 */
#include "engine/audio/audio.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"
#include "ui/shop/install_app_popup.h"

namespace zarn::ui {
namespace {

// "Ossmire" gives "appOssmire", used for both the large picture and the button.
std::string SpriteOf(std::string_view appName) {
    return "app" + std::string(appName);
}

}  // namespace

View InstallAppPopup::Layout() {
    using Self = InstallAppPopup;
    return kit::Window<Self>("InstallAppPopup", [](Self& self) -> Views {
        Views pictures;
        // The pictures lie on top of each other in one frame, all hidden, and Show reveals one.
        for (const char* app : InstallAppsRewardService::kAppNames)
            pictures.push_back(kit::Icon(app, SpriteOf(app), 420).Fill().Hidden().Bind(self.images));
        const kit::Frame frame{.title = "OurGamesTitle", .onClose = {self, [&self] { self.Hide(); }}};
        // Offsets are measured from the top: the picture spans 300 to 720, the text 820 to 1060,
        // and the reward starts at 1070, so a taller text would run into it.
        return {kit::Sheet(self, frame,
                           {kit::Sunburst("Shine", 900, palette::kTeal).At(Align::kTop, {0, -60}),
                            kit::Group("Images", std::move(pictures)).At(Align::kTop, {420, 420}, {0, -300}),
                            kit::Paragraph("Text", 48).At(Align::kTop, {900, 240}, {0, -820}).Bind(self.description),
                            kit::Amount("Reward", "crystalIcon", 72)
                                .At(Align::kTop, {400, 110}, {0, -1070})
                                .Bind(self.rewardAmount, "Amount"),
                            kit::ActionButton("Install", kit::Role::Main)
                                .Term("InstallButton")
                                .At(Align::kBottom, {600, 170}, {0, 200})
                                .OnClick(self, &Self::InstallClick)})};
    });
}

// The group is the size of about one button, since RefreshAll shows at most one of them at a time.
View InstallAppRewardButton::Group() {
    Views buttons;
    for (const char* app : InstallAppsRewardService::kAppNames) buttons.push_back(Layout(app));
    return kit::Group("InstallButtons", std::move(buttons)).Size(180, 130);
}

View InstallAppRewardButton::Layout(std::string appName) {
    const std::string sprite = SpriteOf(appName);
    // The name becomes the node's name, which RefreshAll compares. It and the sprite are captured
    // by value, so the builder and the click handler don't depend on this call's locals.
    return kit::Part<InstallAppRewardButton>(
               appName,
               [appName, sprite](InstallAppRewardButton&) -> Views {
                   return {kit::IconButton("InstallApp", sprite, kit::Role::Confirm, 130)
                               .Fill()
                               .Hidden()
                               .OnClick({Owner::Forever(), [appName] {
                                             Audio::Play("Click");
                                             GameRegister::Get<InstallAppsRewardService>().ShowInstallAppRewardPopup(
                                                 appName);
                                         }})};
               })
        .Size(130, 130);
}

}  // namespace zarn::ui
