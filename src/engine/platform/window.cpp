/*
 * Opens an SDL window with an OpenGL ES context and ties it to the engine's frame: `Poll` turns
 * events into input, size and pause changes, `BeginDraw` prepares the default framebuffer and
 * `Present` shows it. A hidden window skips events and swaps; `Capture` gets its picture by having
 * `Present` copy the frame. `Native` owns the SDL and GL objects, and the order of its members
 * decides the order in which they go.
 */
#include "engine/platform/window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image_write.h>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/quality_settings.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input_internal.h"
#include "engine/render/render_system.h"

namespace zarn::inline engine {
namespace {

constexpr int kChannels = 4;
constexpr int kSmallestSide = 240;
constexpr GLuint64 kLongestFrameWait = 1'000'000'000;  // Nanoseconds.
/// Leaves room for the title bar on a display that is too low for the default size.
constexpr float kLargestShareOfDisplay = 0.94f;

[[noreturn]] void ThrowSdlError() {
    throw Error(std::string("Cannot open a window: ") + SDL_GetError());
}

class SdlVideo {
public:
    // The hints come before the initialisation, because the video driver and the signal handlers
    // are chosen there.
    explicit SdlVideo(bool hidden) : subsystems_(SDL_INIT_VIDEO) {
        // SDL's handlers turn SIGINT and SIGTERM into a quit event. A hidden window reads no
        // events, so it leaves the signals to their usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
        // Otherwise SDL would also report each touch as a mouse event, and `Input` would get it
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (hidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError();
        // Pads are optional: if this fails, the window opens without them. `subsystems_` records
        // only what was started, so that the destructor stops just that.
        if (!hidden && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) subsystems_ |= SDL_INIT_GAMECONTROLLER;
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_QuitSubSystem(subsystems_); }

private:
    Uint32 subsystems_;
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// SDL reads these attributes when a window and its context are created, so this must run before
// both. Asking for 0 samples also undoes an earlier request.
void RequestFramebuffer(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

bool IsOffscreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

Vector2 SizeThatFitsDisplay() {
    SDL_Rect usable{};
    // Even a window that isn't hidden may run on the offscreen driver, when the environment
    // selects it; there is no display to fit then.
    if (IsOffscreen() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::Size();
    // Only shrinks, and keeps the shape. With 900 usable units of height and a screen 960 high,
    // the factor is 0.94 * 900 / 960, about 0.88; with 1100 it would pass 1 and is held there.
    return Screen::Size() * std::min(1.f, kLargestShareOfDisplay * usable.h / Screen::Height());
}

// Gives an empty handle when SDL fails; the callers check it.
WindowHandle OpenWindow(const std::string& title, bool hidden) {
    const glm::ivec2 size = hidden ? Screen::Size() : SizeThatFitsDisplay();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
            &SDL_DestroyWindow};
}

/// Graphics drivers don't free their tables when unloaded, which a leak checker would blame on us.
void KeepDriversLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<Names*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // NOLOAD opens nothing new and NODELETE pins what is there, so this has to run once the
    // context has pulled the drivers in.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Screenshot ReadFrame() {
    Screenshot shot{Screen::Width(), Screen::Height(), {}};
    const ptrdiff_t stride = shot.width * kChannels;
    // 540 pixels across make rows of 2160 bytes. Rows of four-byte pixels fit GL's default
    // alignment, so there is no padding between them.
    shot.pixels.resize(stride * shot.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());

    const auto row = [&](int y) { return shot.pixels.begin() + y * stride; };
    // GL gives the bottom row first. Rows trade places from the outside in, and an odd height
    // leaves the middle one where it is.
    for (int y = 0; y < shot.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    // Whatever alpha blending left behind would make the picture partly transparent.
    for (size_t alpha = kChannels - 1; alpha < shot.pixels.size(); alpha += kChannels) shot.pixels[alpha] = 255;
    return shot;
}

}  // namespace

void Screenshot::SavePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* output, void* bytes, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    };
    // Encoded in memory first, so a failure here leaves the file untouched.
    if (!stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels))
        throw Error("Cannot encode " + file.string());
    WriteFileAtomically(file, png);
}

struct Window::Native {
    explicit Native(const WindowOptions& options) : video(options.hidden) {
        // The second try goes without anti-aliasing, for drivers that refuse the samples.
        if (!TryOpen(options, options.samples) && !TryOpen(options, 0)) ThrowSdlError();
        KeepDriversLoaded();
    }

    bool TryOpen(const WindowOptions& options, int samples) {
        RequestFramebuffer(samples);
        window = OpenWindow(options.title, options.hidden);
        // Without a window `context` stays empty, which is how the caller learns of either
        // failure.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }

    Vector2 Measure(void (*measure)(SDL_Window*, int*, int*)) const {
        glm::ivec2 size;
        measure(window.get(), &size.x, &size.y);
        return size;
    }

    // Takes the drawable's size in pixels, which on a dense display is larger than the window's
    // size that mouse positions use.
    void ReportSize() const {
        const glm::ivec2 pixels = Measure(SDL_GL_GetDrawableSize);
        Screen::SetSize(pixels.x, pixels.y);
    }

    /// An offscreen surface can't be resized, so the context moves to a new one.
    void FollowScreenSize() {
        if (Measure(SDL_GL_GetDrawableSize) == Screen::Size()) return;
        WindowHandle resized = OpenWindow({}, true);
        // The context moves before the old window is destroyed, so it always has a surface, and
        // textures and buffers survive with it.
        if (!resized || SDL_GL_MakeCurrent(resized.get(), context.get()) != 0) ThrowSdlError();
        window = std::move(resized);
    }

    /// A display's swap holds the game back until an earlier frame is shown; the offscreen driver's returns at once,
    /// and software GL would then queue frame after frame, each with all its binned triangles, in memory. So a frame
    /// that has been sent waits until the one before it is drawn: one is drawn while the next is made, as on a display.
    void WaitForFrameBefore() {
        if (frameBefore) {
            // The flush makes sure that the fence reaches the GPU; otherwise the wait could run
            // its full second. After that second the game goes on regardless.
            glClientWaitSync(frameBefore, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestFrameWait);
            glDeleteSync(frameBefore);
        }
        // Stands behind the commands of the frame just sent; the next call waits for it.
        frameBefore = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    ~Native() {
        // The body runs before the members are destroyed, so the context still exists here.
        if (frameBefore) glDeleteSync(frameBefore);
    }

    // Members are destroyed from the last to the first: pads, context and window all go before
    // SDL's subsystems stop.
    SdlVideo video;
    WindowHandle window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    SdlInput input;
    GLsync frameBefore = nullptr;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options)), hidden_(options.hidden) {
    // A hidden window takes its size from `Screen` instead of reporting one, and leaves drawing
    // off.
    if (hidden_) return;
    SDL_SetWindowMinimumSize(native_->window.get(), kSmallestSide, kSmallestSide);
    native_->ReportSize();
    Engine::Current().SetDrawing(true);
}

// Defined here because `Native` is incomplete in the header, and its owner needs the whole type to
// delete it.
Window::~Window() = default;

Screenshot Window::Capture() {
    Screenshot shot;
    // `Present` fills the local through this pointer during `Draw`; it is cleared before the local
    // goes away.
    capture_ = &shot;
    Engine::Current().Draw();
    capture_ = nullptr;
    return shot;
}

void Window::Poll() {
    if (hidden_) return;
    // SDL's text input, and with it a phone's keyboard, is switched only when it differs from what
    // the game wants.
    if (Input::IsTextEntryActive() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();

    const auto asleep = [this] {
        return minimized_ && !Application::RunInBackground() && !Engine::Current().QuitRequested();
    };
    SDL_Event event;
    // `asleep` is asked again before each event. Minimized, the loop blocks here and uses no
    // processor time; once an event restores the window or requests a quit, it drains the rest of
    // the queue and returns.
    while (asleep() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type != SDL_WINDOWEVENT) {
            native_->input.Handle(event, native_->Measure(SDL_GetWindowSize));
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::Push(FocusLostEvent{});
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            SetMinimized(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            SetMinimized(false);
        }
    }
    native_->ReportSize();
}

void Window::BeginDraw() {
    // Comes before the viewport, so that the surface already has the size that is set there.
    if (hidden_) native_->FollowScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // A scissor left on by the last frame would confine the clear to its rectangle, just as a
    // depth mask left off would keep the depth from being cleared.
    glDisable(GL_SCISSOR_TEST);
    // A camera that paints the whole screen clears it itself, and software GL pays for every pixel cleared twice.
    const auto* world = Engine::Find<RenderSystem>();
    if (world && world->CoversScreen()) return;
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::Present() {
    // Read before the swap, which leaves the back buffer's contents undefined.
    if (capture_) *capture_ = ReadFrame();
    if (hidden_) return;
    // The frame rate is kept by the clock; skipping refreshes as well would slow a fast display's frames twice.
    const int interval = std::min(QualitySettings::Current().vSyncCount, 1);
    // `swapInterval_` starts at -1, so the first frame always sets the interval and later ones
    // only a change. A count of 2 becomes 1, and 0 stays 0.
    if (std::exchange(swapInterval_, interval) != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(native_->window.get());
    native_->WaitForFrameBefore();
}

void Window::SetMinimized(bool minimized) {
    minimized_ = minimized;
    Engine::Current().SetDrawing(!minimized);
    Engine::Current().SetApplicationPaused(minimized);
}

}  // namespace zarn::inline engine
