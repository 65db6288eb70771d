#include "content/campaign/campaign_levels.h"

#include <fmt/format.h>

#include "content/campaign/chapter_scenery.h"
#include "content/campaign/combat_templates.h"
#include "content/campaign/scenery_pieces.h"
#include "content/figures/effects.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/obstacles.h"
#include "scene/layers.h"

namespace zarn::content {
namespace {

using battle::Layers;

constexpr int kChapterCount = 3;
/// What a spike or a saw deals in each chapter: the first one forgives a careless step.
constexpr int kHazardDamage[kChapterCount] = {50, 70, 90};
constexpr float kFloorDepth = 40;  ///< Deeper than any level, so the camera never sees the end.

void BuildLevelStub(GameObject& level) {
    GameObject& surface = level.AddChild("NavMeshSurface");
    GameObject& walk = surface.AddChild("walkSurface");
    walk.SetLayer(Layers::kGround);
    // The depth comes from the chapter; the level runner sets it.
    walk.Add<BoxCollider>(Vector3(kLevelWidth * kCellSize, 1, 16 * kCellSize), Vector3(0, -0.5f, -8 * kCellSize));
    level.AddChild("WalkableMeshes");
    level.AddChild("Creatures");
}

void AddSaw(GameObject& object, const ChapterLook& look, int length, int damage) {
    GameObject& blade = BuildSawTrack(object, look, length);
    blade.Add<battle::Spikes>().damage = damage;
    auto& saw = object.Add<battle::HorizontalSaw>();
    saw.sawObject = blade;
    saw.targetMovement = {length * kCellSize - 2 * 0.42f, 0, 0};
    saw.speed = 2.5f;
    saw.revertDelay = 0.3f;
    blade.SetLocalPosition(blade.LocalPosition() - saw.targetMovement / 2.f);
}

/// A blade that runs towards the gate and back, turning round at each end: the track across the room, turned.
void AddVerticalSaw(GameObject& object, const ChapterLook& look, int length, int damage) {
    GameObject& track = object.AddChild("Track");
    track.SetLocalEulerAngles({0, 90, 0});
    GameObject& blade = BuildSawTrack(track, look, length);
    blade.Add<battle::Spikes>().damage = damage;
    const float run = length * kCellSize - 2 * 0.42f;
    // The track's x runs against the object's z, so the blade starts at the near end.
    blade.SetLocalPosition(blade.LocalPosition() + Vector3(run / 2, 0, 0));
    auto& saw = object.Add<battle::VerticalSaw>();
    saw.sawObject = blade;
    saw.targetMovement = {0, 0, run};
    saw.speed = 2.2f;
    saw.revertDelay = 0.4f;
}

void RegisterChapter(int chapter) {
    const ChapterLook& look = LookOfChapter(chapter);
    const int damage = kHazardDamage[chapter - 1];
    Templates::Register(fmt::format("Chapter{}/Floor", chapter),
                        [&look](GameObject& floor) { BuildFloor(floor, look, kLevelWidth * kCellSize, kFloorDepth); });
    for (const Piece wall : kWalls) {
        Templates::Register(TemplateName(chapter, "Obstacles", Id("Wall", wall)),
                            [&look, wall](GameObject& object) { BuildWall(object, look, wall.width, wall.depth); });
    }
    for (const Piece pool : kPools) {
        Templates::Register(TemplateName(chapter, "Water", Id("Water", pool)),
                            [&look, pool](GameObject& object) { BuildWater(object, look, pool.width, pool.depth); });
    }
    for (const int length : kSawTracks) {
        Templates::Register(TemplateName(chapter, "PeriodicFeatures", Id("Saw", {length, 1})),
                            [&look, length, damage](GameObject& object) { AddSaw(object, look, length, damage); });
    }
    for (const int length : kVerticalSawTracks) {
        Templates::Register(
            TemplateName(chapter, "PeriodicFeatures", Id("Saw", {1, length})),
            [&look, length, damage](GameObject& object) { AddVerticalSaw(object, look, length, damage); });
    }
    Templates::Register(TemplateName(chapter, "PermanentFeatures", "Spikes1x1"), [&look, damage](GameObject& object) {
        BuildSpikes(object, look);
        object.Add<battle::Spikes>().damage = damage;
    });
}

}  // namespace

void RegisterCampaign() {
    RegisterCampaignLevels();
    RegisterCampaignCreatures();
    RegisterCampaignMarkers();
    RegisterCampaignEffects();
    RegisterEventCharacters();
    RegisterCombatTemplates();
}

void RegisterCampaignLevels() {
    Templates::Register(kLevelStub, BuildLevelStub);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) RegisterChapter(chapter);
}

void RegisterCampaignEffects() {
    Templates::Register(std::string(battle::TemplateFolders::kVfx) + "Portal2", [](GameObject& portal) {
        AddPortalSwirl(portal);
        portal.Add<battle::EffectCallback>(2);
    });
    // A golden bubble for as long as the hero cannot be hurt, such as after a revival; its end takes it away.
    Templates::Register(std::string(battle::TemplateFolders::kVfx) + "ImmortalShield", [](GameObject& shield) {
        AddShape(shield, "Bubble", Shape::Ball(0.75f, Color::Hex(0xFFE27A), 12).Glowing(0.8f).At(0, 0.8f, 0));
        AddAura(shield, Color::Hex(0xFFD23F), 0.8f);
    });
    Templates::Register(std::string(battle::TemplateFolders::kVfx) + "HitDeath", [](GameObject& puff) {
        AddPuff(puff, Color::Hex(0xE8E0F0));
        puff.Add<battle::EffectCallback>(1.5f);
    });
}

}  // namespace zarn::content
