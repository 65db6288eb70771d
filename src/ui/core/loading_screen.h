#pragma once

#include "engine/core/component.h"
#include "scene/runner/scene_loader.h"

namespace zarn::inline engine {
class Image;
}

namespace zarn::ui {

class View;

/// Covers the screen, with a progress bar, while a scene loads.
class LoadingScreen final : public Component, public battle::ILoadingScreen {
public:
    static View Layout();

    void Show() override;
    void Hide() override;
    void Progress(float progress) override;

    Ref<Image> progressbar;
    Ref<GameObject> portraitImage;
    Ref<GameObject> landscapeImage;

private:
    void OnEnabled() override { Update(); }
    void Update() override;
};

}  // namespace zarn::ui
