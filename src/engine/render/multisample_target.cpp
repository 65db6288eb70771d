/*
 * Allocates colour and depth storage with several samples a pixel, and brings the colour to an
 * ordinary framebuffer by two blits: the first averages into resolved_, the second copies that on.
 * Depth stays behind. Building and resolving both change which framebuffers are bound.
 */
#include "engine/render/multisample_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace zarn::inline engine {
namespace {

// Works on whatever is bound to GL_FRAMEBUFFER, so the caller binds first.
void Attach(GLuint buffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for more samples than the driver offers is a GL error, so 8 wanted with 4 on offer
    // gives 4.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, GLuint to, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

MultisampleTarget::MultisampleTarget(int width, int height, int samples) : resolved_(width, height), samples_(samples) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, buffers_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    Attach(buffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    Attach(buffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, buffers_);
}

bool MultisampleTarget::Fits(int width, int height, int samples) const {
    // samples_ holds the count asked for, not the one granted; otherwise 8 asked and 4 granted
    // would never fit.
    return width == resolved_.Width() && height == resolved_.Height() && samples == samples_;
}

// Samples resolve only into their own format, which a window's need not be.
void MultisampleTarget::ResolveInto(unsigned framebuffer) {
    Copy(framebuffer_, resolved_.Framebuffer(), resolved_.Width(), resolved_.Height());
    Copy(resolved_.Framebuffer(), framebuffer, resolved_.Width(), resolved_.Height());
}

}  // namespace zarn::inline engine
