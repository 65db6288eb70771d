#include "content/campaign/campaign_levels.h"
#include "engine/core/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/controls/scanner.h"
#include "scene/controls/target_marker.h"

namespace zarn::content {
namespace {

constexpr int kTargetRed = 0xFF3B4E;
constexpr int kLeapGold = 0xFFD23F;

}  // namespace

void RegisterCampaignMarkers() {
    // A ring 1 unit across in its own xy plane; the scanner lays it down and sizes it to the monster.
    Templates::Register(battle::EnemyScanner::SelectionPrefab, [](GameObject& circle) {
        circle.Add<battle::InteractionSelection>();
        circle.SetLocalEulerAngles({90, 0, 0});
        AddShape(circle, "Ring", Shape::Ring(0.42f, 0.5f, kTargetRed, 24).Turned(-90, 0, 0).Glowing(0.8f));
    });
    Templates::Register(battle::TargetMarker::MarkerPrefab, [](GameObject& marker) {
        AddShape(marker, "Arrow", Shape::Cone(0.3f, 0.5f, kLeapGold, 4).Turned(180, 0, 0).Glowing(0.7f));
    });
}

}  // namespace zarn::content
