/*
 * Fills the hero popup when it is shown: the panel gets the fixed starting attack and health with
 * an empty speed, which hides the speed row, and the popup sets the story, portrait and name
 * itself before it opens.
 */
#include "ui/hero/hero_info_popup.h"

#include "config/resources/hero_resource.h"
#include "engine/core/enum_names.h"
#include "engine/core/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zarn::ui {

void HeroInfoPanel::SetHero(const config::HeroResource& hero, int attackValue, int healthValue,
                            std::string_view speedStr) {
    // The name is optional because the panel's own layout binds none; the popup shows it in its
    // own title.
    if (heroName) heroName->SetLiteralText(Localization::Translate(hero.nameKey));
    attack->SetLiteralText(std::to_string(attackValue));
    health->SetLiteralText(std::to_string(healthValue));
    speed->SetLiteralText(std::string(speedStr));
    speedRow->SetActive(!speedStr.empty());
    attackTypeIcon->SetSprite(std::string(EnumName(hero.attackType)) + "Icon");
}

void HeroInfoPopup::Show(const config::HeroResource& hero) {
    heroInfoPanel->SetHero(hero, kBaseAttack, kBaseHealth, {});
    description->SetLiteralText(Localization::Translate(hero.descriptionKey));
    portrait->SetSprite(hero.name + "Portrait");
    heroName->SetLiteralText(Localization::Translate(hero.nameKey));
    OpenPopup();
}

void HeroInfoPopup::Hide() {
    ClosePopup();
}

}  // namespace zarn::ui
