#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace zarn::config {
struct HeroResource;
}

namespace zarn::inline engine {
class Carousel;
}

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class HeroCell;
class View;

/// The heroes of the equipment page on a carousel, in table order. Coming to rest on an owned hero makes it the
/// current one; the page shows whichever hero is chosen.
class HeroesScrollPanel final : public Component {
public:
    static View Layout();

    /// Makes a cell for every hero. `onSelectionChanged` runs whenever the choice may have changed.
    void Init(Action onSelectionChanged);
    /// Locks the heroes that the profile does not own.
    void UpdateCells();
    /// The chosen hero; null before the carousel has come to rest.
    const config::HeroResource* GetSelected() const;

    void OnSelectionChanged();
    /// Centres the current hero, at once.
    void OnScrollEnable();

    Ref<ObjectPool> cellsPool;
    Ref<Carousel> scrollView;
    Ref<GameObject> cellsContainer;
    /// In carousel order.
    std::vector<Ref<HeroCell>> cells;

private:
    Action onSelectionChanged;
};

}  // namespace zarn::ui
