#pragma once

#include <algorithm>

#include "engine/widgets/image.h"

namespace zarn::ui {

/// A bar that shows progress by the width of its image. The width it was laid out with is its full one.
class CupProgressBar final : public Component {
public:
    void SetProgress(float value) {
        Widget& fill = progressImage->GetWidget();
        if (width_ == 0) width_ = fill.SizeDelta().x;
        fill.SetSizeDelta({std::min(1.f, value) * width_, fill.SizeDelta().y});
    }

    Ref<Image> progressImage;

private:
    float width_ = 0;
};

}  // namespace zarn::ui
