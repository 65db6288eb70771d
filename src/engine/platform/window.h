#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace zarn::inline engine {

struct WindowOptions {
    std::string title;
    /// A hidden window is only something to draw on: it reads no input, keeps the size of `Screen`, and leaves the
    /// engine's drawing off, so that frames are drawn only when captured.
    bool hidden = false;
    int samples = 0;  ///< For anti-aliasing; dropped when the driver refuses.
};

/// A copy of one frame: opaque RGBA, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    void SavePng(const std::filesystem::path& file) const;
};

/// A resizable window with a current OpenGL ES 3 context, which feeds `Screen` and `Input`. Open it with
/// `Engine::Install<Window>(options)`, which throws when it can't, before any system that draws, so that the context
/// outlives them. Closing it, or SIGTERM, makes the engine quit.
class Window final : public System {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window() override;

    /// Draws the scene as it is now and reads the picture back.
    Screenshot Capture();

    void Poll() override;
    void BeginDraw() override;
    void Present() override;

private:
    struct Native;

    void SetMinimized(bool minimized);

    std::unique_ptr<Native> native_;
    bool hidden_;
    bool minimized_ = false;
    int swapInterval_ = -1;
    Screenshot* capture_ = nullptr;
};

}  // namespace zarn::inline engine
