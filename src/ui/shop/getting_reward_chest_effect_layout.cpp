/*
 * Builds the node tree of the chest's flight and holds the settings for its two spark effects.
 * Layout binds the sunburst, trail, icon and landing burst to members, so the component can reach
 * each part without searching the tree. They share one 240 by 240 group, so moving or showing that
 * group carries them all along.
 */
#include "engine/widgets/particle_graphic.h"
#include "ui/core/kit.h"
#include "ui/shop/getting_reward_chest_effect.h"

namespace zarn::ui {
namespace {

// The side of the chest picture and of its group. The sunburst is asked for at twice this, 480, so
// it reaches past the picture on each side.
constexpr float kChestSize = 240;

/// Sparks shed along the flight; they stay where they were shed.
const ParticleSettings kTrail{.loop = true,
                              .rate = 70,
                              .radius = 40,
                              .lifetime = {0.35f, 0.6f},
                              .speed = {10, 40},
                              .look = ParticleLook::Sparkle,
                              .size = {36, 70},
                              .endScale = 0.2f,
                              .colors = {palette::kYellow, kWhite},
                              .additive = 0.8f};

/// The chest bursting into its slot.
const ParticleSettings kLanding{.duration = 0.5f,
                                .burst = 28,
                                .radius = 20,
                                .lifetime = {0.3f, 0.55f},
                                .speed = {260, 520},
                                .look = ParticleLook::Sparkle,
                                .size = {30, 60},
                                .endScale = 0.3f,
                                .colors = {palette::kYellow, kWhite, palette::kOrange},
                                .additive = 0.8f,
                                .worldSpace = false};

}  // namespace

// The root fills its parent, while the chest group starts hidden at the centre, so nothing shows
// until chestGO is made active.
View GettingRewardChestEffect::Layout() {
    using Self = GettingRewardChestEffect;
    return kit::Part<Self>(
               "GettingRewardChestEffect",
               [](Self& self) -> Views {
                   // The trail sheds 70 sparks a second that live 0.35 to 0.6 seconds, which keeps
                   // roughly 25 to 42 in sight. The landing is a single burst of 28 whose last
                   // spark fades after about 0.55 seconds. It turns worldSpace off, so its sparks
                   // keep to the chest.
                   return {
                       kit::Group(
                           "Chest",
                           {kit::Sunburst("StartEffect", kChestSize * 2).At(Align::kCenter).Bind(self.startEffectGO),
                            kit::Group("TrailEffect")
                                .At(Align::kCenter, Vector2(10))
                                .With<ParticleGraphic>(kTrail)
                                .Bind(self.trailEffectGO),
                            kit::Icon("Icon", {}, kChestSize).At(Align::kCenter).Bind(self.icon),
                            kit::Group("EndEffect")
                                .At(Align::kCenter, Vector2(10))
                                .With<ParticleGraphic>(kLanding)
                                .Bind(self.endEffectGO)})
                           .At(Align::kCenter, Vector2(kChestSize))
                           .Hidden()
                           .Bind(self.chestGO)};
               })
        .Fill();
}

}  // namespace zarn::ui
