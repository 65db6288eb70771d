#pragma once

#include "engine/widgets/widget.h"

namespace zarn::inline engine {

/// Something visible on a widget. A disabled one neither draws nor blocks taps; the widget's children are unaffected.
class Graphic : public WidgetPart {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    /// Whether it stops taps, however transparent it is. On for images, off for texts.
    bool ReceivesTaps() const { return receivesTaps_; }
    void SetReceivesTaps(bool receives) { receivesTaps_ = receives; }

    bool BlocksTaps() const override { return receivesTaps_; }

protected:
    Graphic(Color color, bool receivesTaps) : color_(color), receivesTaps_(receivesTaps) {}

private:
    Color color_;
    bool receivesTaps_;
};

}  // namespace zarn::inline engine
