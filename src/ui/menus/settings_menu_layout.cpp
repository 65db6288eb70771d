/*
 * Describes the settings window and, apart from it, the two objects that carry the sound and music
 * switches. Rows come from small helpers, are stacked in one column and put in a sheet, while Bind
 * connects the controls that the menu reads or fills to its fields. SettingsMenu::Init uses the
 * window's toggles as well as the two controllers, so both trees have to be built before it runs.
 */
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "ui/core/kit.h"
#include "ui/menus/settings_menu.h"

namespace zarn::ui {
namespace {

/// A line of the settings: an icon and a caption on the left, its control on the right.
View Line(std::string name, std::string sprite, std::string term, View control) {
    // The icon ends at 114 and the caption runs from 140 to 560, which leaves the control up to
    // 370 units before the right margin of 30.
    return kit::Card(std::move(name), {kit::Icon("Icon", std::move(sprite), 84).At(Align::kLeft, {30, 0}),
                                       kit::Label("Caption", 46)
                                           .Term(std::move(term))
                                           .TextAlign(Align::kLeft)
                                           .At(Align::kLeft, {420, 80}, {140, 0}),
                                       control.At(Align::kRight, {-30, 0})})
        .Size(960, 150);
}

/// Sound and music are on until the player says otherwise.
void SwitchedOn(Widget& widget) {
    // Silent, so that building the window does not count as a choice. The state lasts when Init
    // finds nothing stored, as it then leaves the toggle alone.
    widget.Node().Get<Toggle>().SetCheckedSilently(true);
}

View Quality(std::string name, std::string term, Ref<Toggle>& toggle) {
    // Three tabs of 280 with two gaps of 12 take 864, which fits the row's width of 872.
    return kit::Tab(std::move(name)).Term(std::move(term)).Size(280, 100).Bind(toggle);
}

/// The quality levels do not fit beside a caption in every language, so they get a row of their own.
View GraphicsLine(View levels) {
    // The caption ends 106 below the top. The levels, 100 high and 28 above the bottom, begin at
    // 122, which leaves 16 between them.
    return kit::Card("GraphicsLine", {kit::Icon("Icon", "graphicsIcon", 84).At(Align::kTopLeft, {30, -24}),
                                      kit::Label("Caption", 46)
                                          .Term("Graphics")
                                          .TextAlign(Align::kLeft)
                                          .At(Align::kTopLeft, {600, 80}, {140, -26}),
                                      levels.At(Align::kBottom, {0, 28})})
        .Size(960, 250);
}

}  // namespace

View SettingsMenu::Layout() {
    return kit::Window<SettingsMenu>("SettingsMenu", [](SettingsMenu& self) -> Views {
        // The group ties the three tabs into one choice, and SettingsMenu reads the level back
        // from the tabs themselves.
        const View graphics = kit::Row("Graphics", {.spacing = 12},
                                       {Quality("Low", "GraphicsLow", self.lowGraphicsBtn),
                                        Quality("Medium", "GraphicsMedium", self.mediumGraphicsBtn),
                                        Quality("High", "GraphicsHigh", self.highGraphicsBtn)})
                                  .With<ToggleGroup>()
                                  .Size(872, 100);
        const View name = kit::Card("NameLine", {kit::Icon("Icon", "nameEdit", 84).At(Align::kLeft, {30, 0}),
                                                 kit::Label("Nickname", 50)
                                                     .TextAlign(Align::kLeft)
                                                     .At(Align::kLeft, {520, 80}, {140, 0})
                                                     .Bind(self.nickname),
                                                 kit::ActionButton("ChangeName", kit::Role::Neutral)
                                                     .Term("ChangeName")
                                                     .Size(280, 116)
                                                     .At(Align::kRight, {-30, 0})
                                                     .OnClick(self, &SettingsMenu::OnChangeNameBtnClick)})
                              .Size(960, 150);
        // The two text buttons and three gaps take 290 + 370 + 42 = 702 of 960, so 258 remain for
        // the icon buttons. The handlers capture nothing, because OpenPage and its wrappers are
        // static.
        const View links =
            kit::Row(
                "Links", {.spacing = 14},
                {kit::IconButton("VideoChannel", "linkVideo").OnClick({self, [] { OpenPage(kVideoChannelUrl, true); }}),
                 kit::IconButton("PhotoProfile", "linkPhotos")
                     .OnClick({self, [] { OpenPage(kPhotoProfileUrl, true); }}),
                 kit::ActionButton("TermsOfUse", kit::Role::Quiet)
                     .Term("TermsOfUse")
                     .Size(290, 116)
                     .OnClick({self, [] { OpenTermsOfUse(); }})
                     .Bind(self.termsOfUseBtn),
                 kit::ActionButton("PrivacyPolicy", kit::Role::Quiet)
                     .Term("PrivacyPolicy")
                     .Size(370, 116)
                     .OnClick({self, [] { OpenPrivacyPolicy(); }})
                     .Bind(self.privacyPolicyBtn)})
                .Size(960, 130);
        const View body = kit::Column(
            "Lines", {.spacing = 30, .align = Align::kTop},
            {Line("SoundLine", "soundOn", "Sound", kit::Switch("Sound").After(SwitchedOn).Bind(self.soundBtn)),
             Line("MusicLine", "musicOn", "Music", kit::Switch("Music").After(SwitchedOn).Bind(self.musicBtn)),
             Line("LanguageLine", "languageIcon", "Language", kit::DropDown("Language").Bind(self.languageSettings)),
             GraphicsLine(graphics), name, links,
             kit::Label("PlayerId", 40).TextColor(palette::kSoftText).Size(900, 56).Bind(self.uID),
             kit::Label("DebugInfo", 30).TextColor(palette::kSoftText).Size(900, 44).Bind(self.debugInfo)});
        // Closing goes through Hide, which also reports a changed language.
        const kit::Frame frame{.title = "Settings", .onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Sheet(self, frame, {body.Fill()})};
    });
}

View SettingsMenu::AudioControllers(SettingsMenu& menu) {
    // Both objects carry the same component and differ in its kind, so activating one switches
    // sound and the other music. The handlers reach them through the menu's fields, although they
    // stand outside its window.
    return kit::Group(
        "AudioControllers",
        {kit::Group("SoundController").With<AudioSwitch>(AudioSwitch::Kind::Sound).Bind(menu.soundController),
         kit::Group("MusicController").With<AudioSwitch>(AudioSwitch::Kind::Music).Bind(menu.musicController)});
}

}  // namespace zarn::ui
