/*
 * Lays out the hero popup and the panel of numbers inside it. The popup embeds the panel's layout
 * and binds the panel as a component, so its Show can pass the numbers on in one call. Portrait
 * and texts start empty and are filled at that time.
 */
#include "ui/core/kit.h"
#include "ui/hero/hero_info_popup.h"

namespace zarn::ui {
namespace {

// Pass a null icon when the picture never changes; otherwise the image is bound so code can swap
// the sprite, as for the attack type. The whole pill is returned, which lets the caller bind it
// too: the speed pill becomes speedRow and can be hidden with its icon.
View Stat(const char* name, Ref<Image>* icon, const char* sprite, Ref<Text>& value) {
    View picture = kit::Icon("Icon", sprite, 64);
    if (icon) picture = picture.Bind(*icon);
    return kit::Pill(name, {kit::Row("Line", {.spacing = 8}, {picture, kit::FittedLabel("Value", 46).Bind(value)})
                                .Fill({18, 4, 22, 4})})
        .Size(250, 84);
}

}  // namespace

View HeroInfoPanel::Layout() {
    return kit::Part<HeroInfoPanel>("HeroInfoPanel", [](HeroInfoPanel& panel) -> Views {
        return {kit::Row("Stats", {.spacing = 24},
                         {Stat("Attack", &panel.attackTypeIcon, "MeleeIcon", panel.attack),
                          Stat("Health", nullptr, "heartIcon", panel.health),
                          Stat("Speed", nullptr, "TalentSpeedBonus", panel.speed).Bind(panel.speedRow)})
                    .Fill()};
    });
}

View HeroInfoPopup::Layout() {
    using Self = HeroInfoPopup;
    return kit::Window<Self>("HeroInfoPopup", [](Self& self) -> Views {
        const View who = kit::Group("Who", {kit::Sunburst("Shine", 260, palette::kTeal).At(Align::kCenter),
                                            kit::Icon("Portrait", {}, 190).At(Align::kCenter).Bind(self.portrait)});
        // The lines take 200 + 80 + 100 + 200 and three gaps of 20, so 640 of the popup's 860.
        const View body = kit::Column(
            "Lines", {.spacing = 20, .align = Align::kTop},
            {who.Size(780, 200), kit::Title("HeroName", 60).Size(780, 80).Bind(self.heroName),
             HeroInfoPanel::Layout().Size(780, 100).Bind(self.heroInfoPanel),
             kit::Paragraph("Description", 40).TextAlign(Align::kCenter).Size(780, 200).Bind(self.description)});
        return {
            kit::Popup(self, {880, 860}, {.title = "HeroInfo", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
