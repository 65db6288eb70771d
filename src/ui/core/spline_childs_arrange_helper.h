#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/spline.h"

namespace zarn::ui {

/// Spreads objects evenly along a spline, from its start to just short of its end.
class SplineChildsArrangeHelper final : public Component {
public:
    void Arrange() {
        const float length = spline->Length();
        const float gap = childs.size() > 1 ? length / static_cast<float>(childs.size() - 1) : 0;
        for (size_t i = 0; i < childs.size(); ++i) {
            childs[i]->mode = SplineFollower::Mode::WorldUnits;
            childs[i]->SetPosition(std::min(gap * static_cast<float>(i), length - 1));
        }
    }

    Ref<Spline> spline;
    std::vector<Ref<SplineFollower>> childs;
};

}  // namespace zarn::ui
