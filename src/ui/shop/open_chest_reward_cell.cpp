#include "ui/shop/open_chest_reward_cell.h"

#include "config/resources/currency_resource.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/widgets/art.h"
#include "engine/widgets/particle_graphic.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

using protocol::ResourceRarity;

/// How far the light reaches, as a share of the prize's plate.
constexpr float kLightReach = 1.5f;
/// The halo's rim around the plate.
constexpr float kHaloWidth = 9;

/// Sparks that rise around the prizes worth having.
ParticleSettings Sparks(Color color, float radius) {
    return {.loop = true,
            .rate = 10,
            .radius = radius,
            .lifetime = {0.8f, 1.4f},
            .speed = {20, 60},
            .look = ParticleLook::Sparkle,
            .size = {40, 70},
            .endScale = 0.3f,
            .colors = {color, kWhite},
            .additive = 0.8f,
            .worldSpace = false,
            .unscaledTime = true};
}

/// The commoner the prize, the fainter its light: a halo and a glow for all, turning rays from rare up, sparks from
/// epic up. The light stays within the cell's share of the grid, so that it never lies over a neighbour.
View RarityEffect(ResourceRarity rarity, float size) {
    const Color glow = config::RarityHelper::GetGlowColor(rarity);
    const float strength = static_cast<float>(rarity) / static_cast<float>(ResourceRarity::LEGENDARY);
    const float reach = size * kLightReach;
    // Lighter than the rarity's own colour, so that it shows on the window's tinted back.
    const Color light = glow.Lighter(0.35f);
    Views parts = {kit::Shape("Glow", GlowArt{}, light.WithAlpha(0.6f + 0.4f * strength)).Fill()};
    if (rarity >= ResourceRarity::RARE)
        parts.push_back(kit::Spinning(kit::Shape("Rays", RaysArt{}, light.WithAlpha(0.5f + 0.5f * strength)), 10));
    parts.push_back(kit::Shape("Halo", BoxStyle{.radius = size * 0.22f, .color = glow.WithAlpha(0.9f)})
                        .At(Align::kCenter, Vector2(size + kHaloWidth * 2), {0, 0}));
    if (rarity >= ResourceRarity::EPIC) {
        parts.push_back(
            kit::Group("Sparks").At(Align::kCenter, Vector2(10)).With<ParticleGraphic>(Sparks(glow, size * 0.5f)));
    }
    return kit::Group(EnumName(rarity), std::move(parts)).At(Align::kTop, Vector2(reach), {0, (reach - size) / 2});
}

}  // namespace

View OpenChestRewardCell::Layout(std::string name, float size) {
    return kit::Part<OpenChestRewardCell>(
               std::move(name),
               [size](OpenChestRewardCell& self) -> Views {
                   Views effects;
                   for (const ResourceRarity rarity : EnumValues<ResourceRarity>())
                       effects.push_back(RarityEffect(rarity, size).Hidden().Bind(self.rarityEffects));
                   return {kit::Group("RarityEffects", std::move(effects)).Fill(),
                           CommonRewardCell::NamedLayout("Prize", size)
                               .Fill()
                               .Bind(self.commonRewardCell)
                               .Bind(self.descriptionLabel, "Name")};
               })
        .Size(size + 40, size + 86);
}

void OpenChestRewardCell::Init(const protocol::GenericAwardStructure& award) {
    commonRewardCell->Init(award);
    const config::CurrencyResource* item = award.itemId != 0
                                               ? GameRegister::Get<config::ResourceManager>().FindCurrencyResource(
                                                     static_cast<protocol::CurrencyType>(award.itemId))
                                               : nullptr;
    // Coins, keys and the like have no rarity, and no light.
    const int rarity = item ? static_cast<int>(item->rarity) : 0;
    for (size_t i = 0; i < rarityEffects.size(); ++i) rarityEffects[i]->SetActive(rarity == static_cast<int>(i) + 1);
}

void OpenChestRewardCell::Hide() {
    for (const Ref<GameObject>& effect : rarityEffects) effect->SetActive(false);
}

}  // namespace zarn::ui
