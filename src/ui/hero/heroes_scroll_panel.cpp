/*
 * Fills a carousel with one cell per hero and keeps each cell's chosen and locked marks up to
 * date. Init has to run first, since it stores the callback and subscribes to the carousel's
 * events. From then on the carousel drives the panel: coming to rest or being enabled re-marks the
 * cells and then runs the callback, so GetSelected already gives the new choice when the callback
 * asks for it.
 */
#include "ui/hero/heroes_scroll_panel.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/widgets/carousel.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "model/profile/user_profile.h"
#include "ui/hero/hero_cell.h"

namespace zarn::ui {
namespace {

const model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

}  // namespace

void HeroesScrollPanel::Init(Action callback) {
    onSelectionChanged = std::move(callback);
    scrollView->stopped.Subscribe(this, [this] { OnSelectionChanged(); });
    scrollView->enabled.Subscribe(this, [this] { OnScrollEnable(); });
    for (const config::HeroResource& hero : GameRegister::Get<config::ResourceManager>().GetHeroes()) {
        GameObject& object = cellsPool->GetObject(true);
        object.SetParent(cellsContainer.Get(), Keep::Local);
        auto& cell = object.Get<ScrollHeroCell>();
        cell.Init(hero, *scrollView);
        cell.SetBlocked(!Profile().HasHero(hero.id));
        cells.emplace_back(cell);
    }
    scrollView->Recollect();
    // The page may be on show already, and then the carousel said it was enabled before it had anything on it.
    if (scrollView->IsActiveAndEnabled()) OnScrollEnable();
}

void HeroesScrollPanel::UpdateCells() {
    for (const Ref<HeroCell>& cell : cells) cell->SetBlocked(!Profile().HasHero(cell->HeroRes().id));
}

// The choice lives in the cells' own marks, so this is a search over them; with no cell marked it
// returns null.
const config::HeroResource* HeroesScrollPanel::GetSelected() const {
    const auto selected = std::ranges::find_if(cells, [](const Ref<HeroCell>& cell) { return cell->IsSelected(); });
    return selected == cells.end() ? nullptr : &(*selected)->HeroRes();
}

void HeroesScrollPanel::OnSelectionChanged() {
    const GameObject* selected = scrollView->Selected();
    // Cells are matched by node address. If the carousel has nothing selected, this unmarks them
    // all.
    for (const Ref<HeroCell>& cell : cells) cell->SetSelected(&cell->Node() == selected);
    onSelectionChanged();
}

void HeroesScrollPanel::OnScrollEnable() {
    const model::UserProfile& profile = Profile();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    // A current hero without a table entry falls back to hero 1.
    const int id = resources.GetHeroResource(profile.currentHeroId) ? profile.currentHeroId : 1;
    for (const Ref<HeroCell>& cell : cells) cell->SetSelected(cell->HeroRes().id == id);
    const auto selected = std::ranges::find_if(cells, [](const Ref<HeroCell>& cell) { return cell->IsSelected(); });
    // Without a cell for that id nothing scrolls, yet the callback still runs.
    if (selected != cells.end())
        scrollView->ScrollTo(scrollView->IndexOf((*selected)->Node()), Carousel::Move::Instant);
    onSelectionChanged();
}

}  // namespace zarn::ui
