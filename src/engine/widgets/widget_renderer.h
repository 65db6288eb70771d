#pragma once

#include "engine/render/gpu.h"
#include "engine/widgets/widget_painter.h"

namespace zarn::inline engine {

/// Draws what its painter holds over the screen. Needs a current GL context for all of its life.
class WidgetRenderer {
public:
    WidgetRenderer();

    WidgetPainter& Painter() { return painter_; }
    void Draw();

private:
    WidgetPainter painter_;
    ShaderProgram plain_;
    ShaderProgram textured_;
    VertexLayout layout_;
    GpuBuffer vertices_;
    GpuBuffer indices_{GpuBuffer::Kind::Indices};
};

}  // namespace zarn::inline engine
