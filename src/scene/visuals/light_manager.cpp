/*
 * Prepares a scene's camera, shadow and main light, in that order. The shadow is looked up on the
 * main camera, so a camera has to be awake before it.
 */
#include "scene/visuals/light_manager.h"

#include "engine/core/scene.h"
#include "scene/visuals/mobile_shadow.h"

namespace zarn::battle {
namespace {

Light* LightTagged(std::string_view tag) {
    const GameObject* object = Scene::FindWithTag(tag);
    return object ? object->Find<Light>() : nullptr;
}

void ActivateMainCamera() {
    if (Camera::Main()) return;
    // Inactive cameras are searched too, and the first with the tag is woken.
    for (const Camera* camera : Scene::FindAllComponents<Camera>(Inactive::Include)) {
        if (camera->Node().Tag() == "MainCamera") return camera->Node().SetActive(true);
    }
}

}  // namespace

void LightManager::InitSceneLight() {
    ActivateMainCamera();
    InitShadowLight();
    EnableMainLight();
}

void LightManager::InitShadowLight() {
    const Camera* camera = Camera::Main();
    auto* shadow = camera ? camera->Node().Find<MobileShadow>() : nullptr;
    if (!shadow) return;
    Light* sun = LightTagged(kShadowLightTag);
    if (!sun) sun = mainMenuLight_.Get();
    if (sun) shadow->SunLight = sun;
    // `Init` ignores a disabled shadow, so this comes first. `Init` is still needed when the
    // shadow was already enabled, to switch a new sun off.
    shadow->SetEnabled(sun != nullptr);
    shadow->Init();
}

void LightManager::SwitchMainLight(bool on) {
    if (Light* light = LightTagged(kMainLightTag)) light->SetEnabled(on);
}

}  // namespace zarn::battle
