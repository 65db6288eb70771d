#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {
class Camera;
class Image;
}  // namespace zarn::inline engine

namespace zarn::ui {

/// One hero's figure on the stage.
class HeroEquipmentMenuView final : public Component {
public:
    int heroId = 0;
};

/// The heroes' figures, standing in a corner of the world that only the stage's own camera sees; the image it sits
/// on shows that camera's picture. The stage is built when the image is first enabled, draws only while some of the
/// image is on the screen, and goes with it.
class HeroStage final : public Component {
public:
    /// Its own, so that no other camera draws the figures and the stage's camera draws nothing else.
    static constexpr int kLayer = 30;
    /// Far below everything a level builds, beyond any camera's far plane.
    static constexpr Vector3 kPlace{0, -5000, 0};
    /// Pixels of the picture; the image shows it at its own size.
    static constexpr int kPictureWidth = 480, kPictureHeight = 600;

    /// Shows that hero's figure alone, facing the front.
    void Show(int heroId);
    /// A hero that is not owned stands greyed out.
    void SetOwned(bool owned);

    /// The pivot that `CharacterCamera` turns; built on first use.
    GameObject& Anchor();

    Ref<Image> picture;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    /// After layout, so that a page sliding into view brings its picture in the same frame.
    void BeforeDraw() override;
    void Build();
    void AddView(int heroId);

    Ref<GameObject> stage_;
    Ref<GameObject> anchor_;
    Ref<GameObject> pivot_;
    Ref<Camera> camera_;
    int shownHeroId_ = 0;
};

}  // namespace zarn::ui
