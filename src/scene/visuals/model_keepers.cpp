/*
 * Shows one choice out of a list: a hero's weapon, a weapon's material or a missile's trail.
 * Weapons are picked by index or by a loosely matched name, and `selected_` outlives hiding, so
 * that showing brings the same weapon back. Materials and trails need their exact names. An
 * unknown material changes nothing, while an unknown trail logs an error and falls back to the
 * first in the list.
 */
#include <algorithm>
#include <cctype>

#include "engine/core/console.h"
#include "engine/render/mesh_renderer.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {
namespace {

// Drops underscores and case, so that `Fire_Sword` and `firesword` give the same key.
std::string WeaponKey(std::string name) {
    std::erase(name, '_');
    // The parameter is an unsigned char because `tolower` is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

void HeroWeaponKeeper::Select(const std::string& name) {
    const std::string key = WeaponKey(name);
    const auto found = std::ranges::find_if(
        weapons, [&](const Ref<GameObject>& weapon) { return weapon && WeaponKey(weapon->Name()) == key; });
    // A name that matches nothing becomes -1, which hides all the weapons rather than keeping the
    // old one.
    Select(found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin()));
}

void HeroWeaponKeeper::Select(int index) {
    // An index out of range is stored as -1, which equals no `i` below. The other methods test
    // only for a negative index, so `weapons` must not shrink while a selection stands.
    selected_ = index >= 0 && index < static_cast<int>(weapons.size()) ? index : -1;
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        if (weapons[i]) weapons[i]->SetActive(i == selected_);
    }
}

void HeroWeaponKeeper::HideWeapon() {
    if (selected_ >= 0 && weapons[selected_]) weapons[selected_]->SetActive(false);
}

void HeroWeaponKeeper::ShowWeapon() {
    if (selected_ >= 0 && weapons[selected_]) weapons[selected_]->SetActive(true);
}

void HeroWeaponKeeper::SetWeaponMaterial(const std::string& name) {
    if (selected_ < 0 || !weapons[selected_]) return;
    if (auto* keeper = weapons[selected_]->Find<WeaponMaterialKeeper>()) keeper->SetMaterial(name);
}

void WeaponMaterialKeeper::SetMaterial(const std::string& name) {
    // The name `Ice` finds the material `IceMaterial`.
    const auto found = std::ranges::find_if(
        materials, [&](const MaterialPtr& material) { return material && material->name == name + "Material"; });
    if (found == materials.end()) return;
    selectedIx = static_cast<int>(found - materials.begin());
    Apply();
}

void WeaponMaterialKeeper::Apply() {
    if (selectedIx < 0 || selectedIx >= static_cast<int>(materials.size())) return;
    // A thrown flask is hidden in the hand between throws, and takes its look all the same.
    if (auto* renderer = Node().FindInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetSharedMaterial(materials[selectedIx]);
}

void MissileTrailKeeper::OnStarted() {
    if (trails.empty()) Console::LogError("MissileTrailKeeper has empty trail list on object " + Node().Name() + "!");
}

// A null trail matches no entry, so it switches them all off.
void MissileTrailKeeper::Activate(GameObject* trail) {
    for (const Ref<GameObject>& each : trails) {
        if (each) each->SetActive(each.Get() == trail);
    }
    activeTrail_ = trail;
}

void MissileTrailKeeper::SelectDefaultTrail() {
    if (!trails.empty()) Activate(trails.front().Get());
}

void MissileTrailKeeper::SelectTrail(const std::string& name) {
    if (trails.empty()) return;
    const auto found =
        std::ranges::find_if(trails, [&](const Ref<GameObject>& trail) { return trail && trail->Name() == name; });
    if (found != trails.end()) return Activate(found->Get());
    Console::LogError("Trail " + name + " doesn't exist on object " + Node().Name() + "!");
    SelectDefaultTrail();
}

void MissileTrailKeeper::Reset() {
    for (const Ref<GameObject>& trail : trails) {
        if (trail) trail->SetActive(false);
    }
    activeTrail_ = nullptr;
}

}  // namespace zarn::battle
