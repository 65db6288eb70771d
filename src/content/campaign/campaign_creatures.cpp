#include <fmt/format.h>

#include "content/campaign/campaign_levels.h"
#include "content/campaign/monster_figures.h"
#include "engine/core/templates.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/layers.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::content {
namespace {

using battle::Layers;

constexpr float kMonsterHeight = 1.4f;
constexpr float kHeroRadius = 0.35f;
constexpr float kHeroHeight = 1.6f;
/// Stops the hero within a few frames of the stick letting go: the share of speed lost in a second.
constexpr float kHeroDrag = 20;

void BuildMonster(GameObject& monster, const MonsterLook& look) {
    monster.SetTag(battle::Tags::kEnemy);
    monster.SetLayer(Layers::kCreature);
    GameObject& model = monster.AddChild("Model");
    model.SetLocalScale(look.scale);
    look.figure.Build(model);
    monster.Add<CapsuleCollider>(look.radius, kMonsterHeight, Vector3(0, kMonsterHeight / 2, 0)).SetTrigger(true);
    monster.Add<Rigidbody>(BodyType::Kinematic);
    // The creature maker switches these on once the monster has been given its definition.
    auto& agent = monster.Add<NavMeshAgent>(false);
    agent.radius = look.radius;
    monster.Add<battle::AiCreatureAnimationController>().SetEnabled(false);
    monster.Add<battle::AiCreatureBehaviour>().SetEnabled(false);
}

}  // namespace

void RegisterCampaignCreatures() {
    const std::vector<MonsterLook> rosters[] = {WoodsMonsters(), VolcanoMonsters(), FrostMonsters()};
    for (int chapter = 1; chapter <= static_cast<int>(std::size(rosters)); ++chapter) {
        for (const MonsterLook& look : rosters[chapter - 1]) {
            Templates::Register(fmt::format("{}Chapter{}/{}", kCreatureFolder, chapter, look.name),
                                [look](GameObject& monster) { BuildMonster(monster, look); });
        }
    }
}

void BuildHeroBody(GameObject& hero) {
    hero.SetLayer(Layers::kHero);
    hero.Add<CapsuleCollider>(kHeroRadius, kHeroHeight, Vector3(0, kHeroHeight / 2, 0));
    auto& body = hero.Add<Rigidbody>();
    body.drag = kHeroDrag;
    body.freezeRotation = true;
    body.freezeHeight = true;
    body.useGravity = false;
}

}  // namespace zarn::content
