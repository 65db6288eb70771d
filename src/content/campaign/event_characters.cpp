// The characters that a chapter's levels meet: the angel, the trainer, the merchant and the fortune wheel.

#include "content/campaign/campaign_levels.h"
#include "content/figures/folk.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/figure_motions.h"
#include "engine/render/mesh_renderer.h"
#include "scene/layers.h"
#include "scene/runner/event_interaction.h"
#include "scene/runner/events_controller.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::content {
namespace {

constexpr Paint kGold = 0xFFC53D;
constexpr Paint kSkin = 0xFFD2B0;
constexpr Vector3 kReach = {1.4f, 1.2f, 1.4f};  ///< The volume the hero walks into, a little wider than the figure.
constexpr float kActivationDelay = 0.5f;        ///< So that a character that appears under the hero waits a moment.
constexpr float kBeforeTheExit = -2.5f;         ///< Metres along z from the exit, where the hero passes on its way.

Figure Angel() {
    const Shape wing = Shape::Ball({0.42f, 0.08f, 0.22f}, 0xFFFFFF, 6).Turned(0, 0, 28).At(0.42f, 1.05f, -0.22f) +
                       Shape::Ball({0.3f, 0.06f, 0.16f}, 0xDDEBFF, 6).Turned(0, 0, 40).At(0.62f, 1.3f, -0.24f);
    const Shape halo = Shape::Torus(0.26f, 0.05f, kGold, 14).Glowing(0.9f).At(0, 1.86f, 0);
    const Shape robe = Shape::Cone(0.42f, 0.9f, 0xF4F0FF, 10).At(0, 0.05f, 0);
    return FolkBody({.body = 0xF4F0FF, .belly = 0xFFFFFF, .arms = kSkin, .legs = 0xF4F0FF, .feet = kGold})
        .Add("Head", FolkHead(kSkin) + Shape::Dome({0.48f, 0.2f, 0.44f}, 0xFFE27A, 9).At(0, 1.46f, 0) + halo)
        .Add("Body", robe + wing.Paired().Glowing(0.3f))
        .Moves(FigureMotions(Gait::Float));
}

Figure Trainer() {
    constexpr Paint kBand = 0xE2473D;
    const Shape band = Shape::Cylinder(0.48f, 0.1f, kBand, 10).At(0, 1.42f, 0.02f) +
                       Shape::Rod({0.1f, 1.42f, -0.44f}, {0.32f, 1.2f, -0.6f}, 0.05f, 0.02f, kBand, 4);
    const Shape dumbbell = Shape::Rod({-0.22f, 0, 0}, {0.22f, 0, 0}, 0.04f, 0.04f, 0x5C6B80, 5) +
                           Shape::Cylinder(0.12f, 0.09f, 0x2B2340, 8).Turned(0, 0, 90).At(0.2f, 0, 0).Paired();
    return FolkBody({.body = 0x2F80ED, .belly = 0xFFFFFF, .arms = kSkin, .legs = 0x1E3A6E, .feet = 0xFFFFFF})
        .Add("Head", FolkHead(kSkin) + band)
        .Add("Hand", dumbbell.Turned(0, 90, 0).At(0.45f, 0.46f, 0.05f))
        .Moves(FigureMotions(Gait::Walk));
}

Figure Merchant() {
    constexpr Paint kCloak = 0x8E44AD, kPack = 0x9B6B43;
    const Shape hat = Shape::Cylinder(0.62f, 0.06f, kCloak, 12).At(0, 1.5f, 0) +
                      Shape::Cone(0.36f, 0.5f, kCloak, 10).At(0, 1.52f, 0) +
                      Shape::Ball(0.07f, kGold, 5).At(0, 2.02f, 0);
    const Shape pack = Shape::Block({0.56f, 0.62f, 0.32f}, 0.08f, kPack).Topped(0xC9925A).At(0, 0.82f, -0.38f) +
                       Shape::Ball(0.1f, kGold, 5).At(0.2f, 1.2f, -0.4f);
    return FolkBody({.body = kCloak, .belly = 0xF5D76E, .arms = kSkin, .legs = 0x4A2A94, .feet = kPack})
        .Add("Head", FolkHead(kSkin) + hat)
        .Add("Body", pack)
        .Moves(FigureMotions(Gait::Walk));
}

Figure FortuneWheel() {
    static constexpr Paint kSlices[] = {0xFF4757, 0xFFD23F, 0x2ED573, 0x1E90FF, 0xB07BFF, 0xFF7A45};
    Shape wheel;
    for (int i = 0; i < 6; ++i) {
        const Shape slice = Shape::Wedge({0.36f, 0.1f, 0.62f}, kSlices[i]).At(0, 0, 0.31f);
        wheel += slice.Turned(0, 60.f * static_cast<float>(i), 0);
    }
    wheel += Shape::Torus(0.66f, 0.06f, kGold, 18) + Shape::Cylinder(0.12f, 0.16f, kGold, 8);
    const Shape stand = Shape::Rod({-0.4f, 0, 0}, {0, 1.1f, 0}, 0.07f, 0.05f, 0x9B6B43, 5).Paired() +
                        Shape::Block({1.1f, 0.14f, 0.4f}, 0.04f, 0x7A4B2A);
    const Shape pointer = Shape::Cone(0.1f, 0.22f, 0xFFFFFF, 4).Turned(180, 0, 0).At(0, 1.96f, 0.14f);
    return Figure()
        .Joint("Body", {}, stand + pointer)
        .Joint("Head", {0, 1.2f, 0.12f}, wheel.Turned(90, 0, 0).Glowing(0.2f).At(0, 1.2f, 0.12f))
        .Shadow({.size = {1.2f, 0.5f}, .height = 1.8f})
        .Moves(FigureMotions(Gait::Rooted));
}

template <class Interaction>
void BuildCharacter(GameObject& object, const Figure& figure) {
    GameObject& model = object.AddChild("Model");
    figure.Build(model);
    // Turned to the hero, who comes from the near end, whichever way the level places the object.
    model.SetLocalEulerAngles({0, 180, 0});
    object.SetLayer(battle::Layers::kZone);
    auto& reach = object.Add<BoxCollider>(kReach, Vector3(0, kReach.y / 2, 0));
    reach.SetTrigger(true);
    object.Add<battle::NeutralAnimationController>();
    auto& interaction = object.Add<Interaction>();
    // Its own volume, for every use of the pooled object: a leased reference would go empty when the character first
    // went back to its pool, and the same character on a later stage would never react.
    interaction.defaultCollider = reach;
    interaction.activationDelay = kActivationDelay;
    interaction.zPositionOffset = kBeforeTheExit;
}

}  // namespace

void RegisterEventCharacters() {
    using battle::AdventureEventType;
    // In the neutrals' folder, whose templates each chapter scene pools by their last name.
    const auto name = [](AdventureEventType type) {
        return std::string(battle::TemplateFolders::kNeutrals) + std::string(EnumName(type));
    };
    Templates::Register(name(AdventureEventType::Angel),
                        [](GameObject& object) { BuildCharacter<battle::AngelInteraction>(object, Angel()); });
    Templates::Register(name(AdventureEventType::Trainer),
                        [](GameObject& object) { BuildCharacter<battle::TrainerInteraction>(object, Trainer()); });
    Templates::Register(name(AdventureEventType::Merchant),
                        [](GameObject& object) { BuildCharacter<battle::MerchantInteraction>(object, Merchant()); });
    Templates::Register(name(AdventureEventType::FortuneWheel), [](GameObject& object) {
        BuildCharacter<battle::FortuneWheelInteraction>(object, FortuneWheel());
    });
}

}  // namespace zarn::content
