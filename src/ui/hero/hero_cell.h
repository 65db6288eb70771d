#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/resources/hero_resource.h"
#include "engine/core/callback.h"
#include "ui/core/common_cell.h"

namespace zarn::inline engine {
class Carousel;
class Graphic;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// A hero's portrait, name and attack type, with a lock while the hero is not owned and a mark while it is chosen.
class HeroCell : public CommonCell {
public:
    /// `portraitSuffix` follows "Portrait" in the picture's sprite name.
    void SetHero(const config::HeroResource& res, Callback<void(const config::HeroResource&)> callback,
                 std::string_view portraitSuffix);
    /// A blocked hero is one the player does not own.
    void SetBlocked(bool blocked);
    /// A chosen hero that is owned is handed to the callback at once.
    void SetSelected(bool selected);
    void SelectHero();

    const config::HeroResource& HeroRes() const { return heroRes; }
    bool IsSelected() const { return isSelected_; }
    bool IsBlocked() const { return isBlocked; }

    Ref<Widget> body;
    Ref<Image> typeIcon;
    Ref<GameObject> lockIcon;
    Ref<GameObject> selectedIcon;
    Ref<GameObject> defaultFrame;
    /// May be missing; the default frame then stays on.
    Ref<GameObject> selectedFrame;

protected:
    config::HeroResource heroRes;
    bool isBlocked = false;

private:
    void ShowMarks();

    bool isSelected_ = false;
    Callback<void(const config::HeroResource&)> selectHero;
};

/// How a carousel cell looks at a distance from the middle.
struct HeroCellLook {
    float alpha = 1;
    float y = 0;
    float scale = 1;

    /// `offset` is the cell's distance from the middle and `width` its own, both in canvas units. The middle one is
    /// opaque, full size and raised; one width away it is lower and smaller, and beyond three it has all but faded.
    static HeroCellLook At(float offset, float width);
};

/// A hero cell on the heroes carousel. It fades, sinks and shrinks as it leaves the middle, and a tap brings it there.
class ScrollHeroCell final : public HeroCell {
public:
    static View Layout();

    void Init(const config::HeroResource& res, Carousel& scroll);
    /// Makes the hero the current one.
    void SelectHero(const config::HeroResource& hero);
    void OnClick();

    /// What fades with distance.
    std::vector<Ref<Graphic>> graphicElements;

private:
    void LateUpdate() override;

    Ref<Carousel> scrollView;
    float width = 0;
};

}  // namespace zarn::ui
