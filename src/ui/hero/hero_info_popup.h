#pragma once

#include "ui/core/tweened_window.h"

namespace zarn::config {
struct HeroResource;
}

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// A hero's numbers, the attack's beside a picture of the hero's attack type.
class HeroInfoPanel final : public Component {
public:
    static View Layout();

    /// An empty speed hides its row.
    void SetHero(const config::HeroResource& hero, int attackValue, int healthValue, std::string_view speedStr);

    Ref<Text> heroName;
    Ref<Text> attack;
    Ref<Text> speed;
    Ref<GameObject> speedRow;
    Ref<Text> health;
    Ref<Image> attackTypeIcon;
};

/// A hero's story and starting numbers. Nothing opens it yet; the equipment page closes it at a change of hero.
class HeroInfoPopup final : public PopupWindow {
public:
    static constexpr int kBaseAttack = 125;
    static constexpr int kBaseHealth = 500;

    static View Layout();

    void Show(const config::HeroResource& hero);
    /// Does nothing, and plays no sound, when it is closed already.
    void Hide();

    Ref<HeroInfoPanel> heroInfoPanel;
    Ref<Text> description;
    /// Who the popup tells of, since it opens for the hero on show, owned or not.
    Ref<Image> portrait;
    Ref<Text> heroName;
};

}  // namespace zarn::ui
