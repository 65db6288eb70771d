#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace zarn::inline engine {

class Camera;
class DrawList;
class Light;
class Renderer;
class RenderTexture;
class Texture;
class WorldPainter;

/// A blur that turns one picture into another of the same size.
struct ImagePass {
    enum class Kind {
        BlurAcross,  ///< Along x.
        BlurDown,    ///< Along y.
    };

    Kind kind;
    float blurSize = 1;       ///< Texels between the taps.
    Texture* fade = nullptr;  ///< When set, its red channel scales every channel of the result.
};

/// What a frame of the world costs, over all cameras. Software GL keeps up within the budget.
struct RenderStats {
    static constexpr int kDrawCallBudget = 150;
    static constexpr int kTriangleBudget = 30'000;

    int drawCalls = 0;
    int triangles = 0;
};

/// Knows the enabled cameras, lights and renderers, and draws the world with them.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    static RenderSystem& Get() { return Engine::Get<RenderSystem>(); }

    /// What drawing the scene as it stands takes. It needs no window.
    RenderStats Measure();
    /// Whether the first camera to draw on the screen paints every pixel of it, so that nothing else need clear it.
    bool CoversScreen() const;
    /// Draws a camera into its texture at once, whether or not it is enabled: a disabled one is drawn only so. Call it
    /// from another camera's `willBeDrawn`; without drawing, as in tests, nothing happens.
    void Render(const Camera& camera);
    /// Copies one texture into another of the same size through a pass. Nothing happens without drawing. Every change
    /// of target costs software GL a wait for all it has drawn, so passes are few.
    void Blit(RenderTexture& source, RenderTexture& destination, const ImagePass& pass);

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    void DrawWorld() override;
    void Shutdown() override;
    std::vector<const Camera*> CamerasInOrder() const;
    void Gather(const Camera& camera);
    int AffordableSamples();

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Renderer*> renderers_;
    std::unique_ptr<DrawList> list_;
    std::unique_ptr<WorldPainter> painter_;
    int slowFrames_ = 0;
};

}  // namespace zarn::inline engine
