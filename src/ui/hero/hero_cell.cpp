/*
 * Fills a hero's cell and keeps its lock, mark and frames in step with two flags, blocked and
 * selected. Selecting an owned hero runs the stored callback; for a carousel cell that callback
 * leads to the equipment menu. A tap only scrolls the carousel to the cell, and the cell restyles
 * itself in each late update from its distance to the middle.
 */
#include "ui/hero/hero_cell.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/text.h"
#include "ui/core/app_menu.h"
#include "ui/hero/equipment_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {
namespace {

constexpr float kFarAlpha = 0.05f;
/// Widths from the middle at which a cell has faded to `kFarAlpha`.
constexpr float kFadeWidths = 3;
constexpr float kSunk = -8;
constexpr float kShrunk = 0.9f;

}  // namespace

void HeroCell::SetHero(const config::HeroResource& res, Callback<void(const config::HeroResource&)> callback,
                       std::string_view portraitSuffix) {
    heroRes = res;
    typeIcon->SetSprite(EnumName(res.attackType) + "Icon");
    icon->SetSprite(res.name + "Portrait" + std::string(portraitSuffix));
    label->SetTerm(res.nameKey);
    selectHero = std::move(callback);
}

void HeroCell::SetBlocked(bool blocked) {
    isBlocked = blocked;
    lockIcon->SetActive(blocked);
    typeIcon->Node().SetActive(!blocked);
    label->Node().SetActive(!blocked);
    // A hero bought while chosen gets its mark without waiting for the carousel to move.
    ShowMarks();
}

void HeroCell::SetSelected(bool selected) {
    label->SetTerm(heroRes.nameKey);
    isSelected_ = selected;
    ShowMarks();
    // The blocked flag is read here, so set it before selecting: a blocked hero gets its frame but
    // is not handed on, and unblocking it later does not call the callback.
    if (selected && !isBlocked) SelectHero();
}

void HeroCell::ShowMarks() {
    selectedIcon->SetActive(isSelected_ && !isBlocked);
    if (selectedFrame) selectedFrame->SetActive(isSelected_);
    defaultFrame->SetActive(!isSelected_ || !selectedFrame);
}

void HeroCell::SelectHero() {
    selectHero(heroRes);
}

HeroCellLook HeroCellLook::At(float offset, float width) {
    // Written this way round, the test also turns away NaN. A width of 0, as before Init, gives
    // the plain look and avoids a division by zero.
    if (!(width > 0)) return {};
    const float distance = std::abs(offset);
    const float near = std::min(1.f, distance / width);
    // With a width of 100 and an offset of 150, near stops at 1, so y is -8 and the scale 0.9,
    // while the fade is half done: 150 / 300 gives an alpha of 0.525.
    return {.alpha = Lerp(1.f, kFarAlpha, std::min(1.f, distance / (kFadeWidths * width))),
            .y = Lerp(0.f, kSunk, near),
            .scale = Lerp(1.f, kShrunk, near)};
}

void ScrollHeroCell::Init(const config::HeroResource& res, Carousel& scroll) {
    scrollView = scroll;
    width = body->Size().x;
    SetHero(res, {this, [this](const config::HeroResource& hero) { SelectHero(hero); }}, {});
    SetListener({this, [this] { OnClick(); }});
}

void ScrollHeroCell::SelectHero(const config::HeroResource& hero) {
    AppMenu::Main().equipmentMenu->SelectHero(hero);
}

void ScrollHeroCell::OnClick() {
    if (!scrollView) return;
    const int index = scrollView->IndexOf(Node());
    // A negative index means the carousel does not hold this cell, so there is nowhere to scroll.
    if (index < 0) return;
    Audio::Play("Click");
    scrollView->ScrollTo(index, Carousel::Move::Animated);
}

void ScrollHeroCell::LateUpdate() {
    const Vector3 place = Node().LocalPosition();
    const HeroCellLook look = HeroCellLook::At(place.x, width);
    for (const Ref<Graphic>& graphic : graphicElements) {
        if (graphic) graphic->SetAlpha(look.alpha);
    }
    // Only y is replaced; x stays as read, since the next update measures the distance from it.
    Node().SetLocalPosition({place.x, look.y, place.z});
    Node().SetLocalScale(look.scale);
}

}  // namespace zarn::ui
