#pragma once

#include "engine/render/texture.h"

namespace zarn::inline engine {

/// A framebuffer with several samples a pixel, which smooths edges. Needs a current context for all of its life.
class MultisampleTarget {
public:
    MultisampleTarget(int width, int height, int samples);
    ~MultisampleTarget();

    bool Fits(int width, int height, int samples) const;
    unsigned Framebuffer() const { return framebuffer_; }
    /// Averages the samples into another framebuffer of the same size.
    void ResolveInto(unsigned framebuffer);

private:
    RenderTexture resolved_;
    int samples_;
    unsigned framebuffer_ = 0;
    unsigned buffers_[2] = {};
};

}  // namespace zarn::inline engine
