/*
 * Draws the chosen hero as a 3D figure on a small stage of its own, through a camera that renders
 * into a texture shown by a picture in the menu. The stage is built once, on first need, and then
 * only switched on and off with the component. Figures are added under a pivot when first shown
 * and kept, so a hero shown again needs no new one. The stage's layer keeps its camera to its own
 * objects.
 */
#include "ui/hero/hero_stage.h"

#include <utility>

#include "config/resources/hero_resource.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_system.h"
#include "foundation/game_register.h"

namespace zarn::ui {
namespace {

constexpr std::string_view kSkinFolder = "RunnerPrefabs/Skins/";
/// Frames a 1.7 m figure below the hero's name, with its plinth above the numbers.
constexpr Vector3 kCameraPlace{0, 1.13f, 6.3f};
constexpr float kCameraPitch = 3;
constexpr float kFieldOfView = 26;
constexpr Paint kPlinthTop = 0x7FE3D3, kPlinthSide = 0x3FA69A;

}  // namespace

void HeroStage::OnEnabled() {
    if (!stage_) Build();
    stage_->SetActive(true);
}

void HeroStage::OnDisabled() {
    if (stage_) stage_->SetActive(false);
}

void HeroStage::BeforeDraw() {
    // The camera renders only while the picture is on screen, which spares the work when the menu
    // is scrolled or covered.
    if (camera_) camera_->SetEnabled(picture && WidgetSystem::Get().IsOnScreen(picture->GetWidget()));
}

void HeroStage::OnDestroyed() {
    // The stage is its own object and is kept across scenes, so it would outlive this component if
    // it were not destroyed here.
    if (stage_) stage_->Destroy();
}

GameObject& HeroStage::Anchor() {
    if (!stage_) Build();
    return *anchor_;
}

void HeroStage::Build() {
    GameObject& stage = GameObject::Create("HeroStage");
    stage.KeepAcrossScenes();
    stage.SetPosition(kPlace);
    stage_ = stage;

    // The sun is never enabled, so that no level's camera takes it for its own.
    GameObject& sun = stage.AddChild("Sun");
    sun.SetLocalEulerAngles({42, 150, 0});
    auto& light = sun.Add<Light>();
    light.SetEnabled(false);

    GameObject& eye = stage.AddChild("Camera");
    eye.SetLocalPosition(kCameraPlace);
    // The camera stands at z 6.3, so it is turned by 180 to look back at the figure, and tilted
    // slightly by the pitch.
    eye.SetLocalEulerAngles({kCameraPitch, 180, 0});
    auto& camera = eye.Add<Camera>();
    camera_ = camera;
    camera.fieldOfView = kFieldOfView;
    camera.cullingMask = LayerBit(kLayer);
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = kClear;
    camera.environment.fogStart = camera.environment.fogEnd = 0;
    camera.shadows.casters = LayerBit(kLayer);
    camera.sun = light;
    camera.targetTexture = std::make_shared<RenderTexture>(kPictureWidth, kPictureHeight);
    if (picture) picture->SetTexture(camera.targetTexture);

    // The cylinder is 0.16 high and set 0.08 down, so its top lies at 0, where the figure stands.
    // The disc is raised by 0.001 so the two surfaces do not flicker through each other.
    AddShape(stage, "Plinth",
             Shape::Cylinder(0.95f, 0.16f, kPlinthSide, 24).At(0, -0.08f, 0) +
                 Shape::Disc(0.95f, kPlinthTop, 24).At(0, 0.001f, 0));

    GameObject& anchor = stage.AddChild("DisplayAnchor");
    anchor_ = anchor;
    GameObject& pivot = anchor.AddChild("Pivot");
    pivot_ = pivot;
    // This reaches only the children made so far; AddView has to set the layer again for each
    // figure it adds.
    stage.SetLayerRecursively(kLayer);
}

// Goes through all the figures, so the one asked for is on and the rest are off, and adds it if
// none has that id.
void HeroStage::Show(int heroId) {
    if (!pivot_) Build();
    GameObject* shown = nullptr;
    for (int i = 0; i < pivot_->ChildCount(); ++i) {
        GameObject& view = pivot_->Child(i);
        const bool isShown = view.Get<HeroEquipmentMenuView>().heroId == heroId;
        view.SetActive(isShown);
        if (isShown) shown = &view;
    }
    if (!shown) AddView(heroId);
    // Another hero steps up facing the front.
    if (std::exchange(shownHeroId_, heroId) == heroId) return;
    // A turn still running would go on to overwrite the rotation set next.
    Tweens::Kill(*pivot_);
    pivot_->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

// The tables are read after the menus are built, so each figure is made when its hero is first shown.
void HeroStage::AddView(int heroId) {
    const config::HeroResource* hero = GameRegister::Get<config::ResourceManager>().GetHeroResource(heroId);
    // An unknown id adds nothing, so the stage stays without a figure.
    if (!hero) return;
    GameObject& view = pivot_->AddChild(Format("Hero{0}", heroId));
    // The id is set before the skin is looked up, so a hero without a skin still gets a view that
    // Show can find, and the warning is not repeated at each showing.
    view.Add<HeroEquipmentMenuView>().heroId = heroId;
    if (const Template skin = Templates::Find(std::string(kSkinFolder) + hero->prefab)) {
        skin.Instantiate(&view);
    } else {
        Console::LogWarning(Format("There is no figure \"{0}\" for hero {1}", hero->prefab, heroId));
    }
    view.SetLayerRecursively(kLayer);
}

void HeroStage::SetOwned(bool owned) {
    if (!picture) return;
    picture->grey = !owned;
    picture->SetColor(owned ? kWhite : kWhite.WithAlpha(0.6f));
}

}  // namespace zarn::ui
