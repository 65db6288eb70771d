/*
 * Runs the frame loop with a window installed to check what a capture holds and how a termination
 * signal ends the loop. A system that paints one pixel during the overlay gives the capture a mark
 * that shows its size and which way up it is.
 */
#include "engine/platform/window.h"

#include <csignal>

#include <GLES3/gl3.h>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temporary_data_folder.h"

namespace zarn::test {
namespace {

class WindowTest : protected TemporaryDataFolder, public EngineFixture {};

struct RedTopRightCorner final : System {
    void DrawOverlay() override {
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom, so Height() - 1 is the top row.
        glScissor(Screen::Width() - 1, Screen::Height() - 1, 1, 1);
        glClearColor(1, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(WindowTest, ACaptureIsUprightAndFollowsTheScreensSize) {
    Window& window = Engine::Install<Window>(WindowOptions{.hidden = true});
    Engine::Get<RedTopRightCorner>();
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(800, 300)}) {
        Screen::SetSize(size.x, size.y);
        const Screenshot shot = window.Capture();
        ASSERT_EQ(glm::ivec2(shot.width, shot.height), size);
        // Four bytes a pixel, top row first: at width 540 this is byte 2156, and the eight bytes
        // read run on into the second row's black first pixel.
        const auto corner = shot.pixels.begin() + 4 * (size.x - 1);
        EXPECT_EQ(std::vector(corner, corner + 8), std::vector<uint8_t>({255, 0, 0, 255, 0, 0, 0, 255}));
    }
    window.Capture().SavePng(dataFolder / "shot.png");
    EXPECT_TRUE(ReadFile(dataFolder / "shot.png")->starts_with("\x89PNG"));
}

TEST_F(WindowTest, ATerminationSignalEndsTheFrameLoop) {
    // Must be set before the window is installed, so that SDL finds it when it picks a driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Install<Window>();
    RunFrames();
    ASSERT_FALSE(engine.QuitRequested());
    // Unhandled, SIGTERM would end the test process here.
    std::raise(SIGTERM);
    RunFrames();
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace zarn::test
