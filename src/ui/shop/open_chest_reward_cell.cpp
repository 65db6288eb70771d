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
#include "ui/shop/award_cell.h"

namespace zarn::ui {
namespace {

using protocol::ResourceRarity;

/// Sparks that rise around the prizes worth having.
ParticleSettings Sparks(Color color, float radius) {
    return {.loop = true,
            .rate = 6,
            .radius = radius,
            .lifetime = {0.8f, 1.4f},
            .speed = {20, 60},
            .look = ParticleLook::Sparkle,
            .size = {26, 44},
            .endScale = 0.3f,
            .colors = {color, kWhite},
            .additive = 0.8f,
            .worldSpace = false,
            .unscaledTime = true};
}

/// The commoner the prize, the fainter its light: a glow for all, rays from rare up, sparks from epic up.
View RarityEffect(ResourceRarity rarity, float size) {
    const Color glow = config::RarityHelper::GetGlowColor(rarity);
    const float strength = static_cast<float>(rarity) / static_cast<float>(ResourceRarity::LEGENDARY);
    Views parts = {kit::Shape("Glow", GlowArt{}, glow.WithAlpha(0.25f + 0.5f * strength)).Fill()};
    if (rarity >= ResourceRarity::RARE) parts.push_back(kit::Sunburst("Rays", size * 1.5f, glow).At(Align::kCenter));
    if (rarity >= ResourceRarity::EPIC) {
        parts.push_back(
            kit::Group("Sparks").At(Align::kCenter, Vector2(10)).With<ParticleGraphic>(Sparks(glow, size * 0.45f)));
    }
    return kit::Group(EnumName(rarity), std::move(parts)).At(Align::kTop, Vector2(size * 1.4f), {0, size * 0.2f});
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
                           AwardCell::Layout("Prize", size)
                               .Fill()
                               .Bind(self.commonRewardCell)
                               .Bind(self.descriptionLabel, "Name")};
               })
        .Size(size + 40, size + 54);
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
