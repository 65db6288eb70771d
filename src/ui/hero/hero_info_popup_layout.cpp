#include "ui/core/kit.h"
#include "ui/hero/hero_info_popup.h"

namespace zarn::ui {
namespace {

View Stat(const char* name, const char* sprite, Ref<Text>& value) {
    return kit::Pill(name, {kit::Row("Line", {.spacing = 8},
                                     {kit::Icon("Icon", sprite, 64), kit::FittedLabel("Value", 46).Bind(value)})
                                .Fill({18, 4, 22, 4})})
        .Size(240, 84);
}

}  // namespace

View HeroInfoPopup::Layout() {
    using Self = HeroInfoPopup;
    return kit::Window<Self>("HeroInfoPopup", [](Self& self) -> Views {
        const View panel = kit::Part<HeroInfoPanel>("HeroInfoPanel", [](HeroInfoPanel& panel) -> Views {
            return {kit::Row("Stats", {.spacing = 20},
                             {kit::Icon("AttackType", "MeleeIcon", 84).Bind(panel.attackTypeIcon),
                              Stat("Attack", "MeleeIcon", panel.attack), Stat("Health", "heartIcon", panel.health),
                              Stat("Speed", "TalentSpeedBonus", panel.speed).Bind(panel.speedRow)})
                        .Fill()};
        });
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop},
            {panel.Size(780, 100).Bind(self.heroInfoPanel),
             kit::Paragraph("Description", 40).TextAlign(Align::kCenter).Size(780, 260).Bind(self.description)});
        return {
            kit::Popup(self, {880, 620}, {.title = "HeroInfo", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
