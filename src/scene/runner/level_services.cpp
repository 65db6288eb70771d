/*
 * Answers the requests of skills by passing them to the object maker, the level runner, the
 * physics bounds and the navigation mesh, converting between scene and model vectors on the way.
 * One object serves all three registered interfaces, so they share its record of taken tiles.
 */
#include "scene/runner/level_services.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "foundation/game_register.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/controls/scanner.h"
#include "scene/runner/game_context.h"
#include "scene/runner/local_level_runner.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

namespace {

std::vector<DVector3> ToTiles(const std::vector<Vector3>& points) {
    std::vector<DVector3> tiles;
    tiles.reserve(points.size());
    for (const Vector3& point : points) tiles.push_back(ToDVector3(point));
    return tiles;
}

}  // namespace

// Both tile lists are copied here, so the runner must have filled them beforehand and later
// changes to them are not seen. TilesInside, by contrast, asks the runner on each call.
SceneLevelServices::SceneLevelServices(GameObjectMaker& maker, const LocalLevelRunner& runner)
    : maker_(maker), runner_(runner), freeTiles_(ToTiles(runner.FreeTiles)), allTiles_(ToTiles(runner.AllTiles)) {}

void SceneLevelServices::Register() {
    GameRegister::Set<MonsterMaker>(*this);
    GameRegister::Set<ZoneMaker>(*this);
    GameRegister::Set<LevelGround>(*this);
}

AiCreature& SceneLevelServices::CreateMonster(const config::CreatureDef& def, double x, double z) {
    auto& monster = maker_->CreateMonsterAndAddToCreatures(def, x, z, true).Get<AiCreatureBehaviour>();
    // The hero's scanner is told about the newcomer directly; without a hero or a scanner the
    // monster is still created and returned.
    if (const Ref<GameObject>& player = GameContext::Current().playerObject) {
        if (auto* scanner = player->Find<EnemyScanner>()) scanner->AddScanTarget(monster);
    }
    return *monster.aiCreature;
}

// A failure to make the zone is logged and becomes null, so callers must check the result.
Ref<LaidZone> SceneLevelServices::CreateZone(const std::string& name, const DVector3& at) {
    try {
        return Leased(maker_->CreateZone(name, ToVector3(at)));
    } catch (const std::exception& error) {
        Console::LogError(error.what());
        return nullptr;
    }
}

std::optional<DVector3> SceneLevelServices::TakeFreeTile() {
    // Holds indices into the free tiles, not tiles. With tiles 0 to 4 of which 1 and 3 are taken,
    // it is {0, 2, 4}, and drawing position 1 gives tile 2.
    std::vector<size_t> open;
    for (size_t i = 0; i < freeTiles_.size(); ++i) {
        if (std::ranges::find(taken_, freeTiles_[i]) == taken_.end()) open.push_back(i);
    }
    if (open.empty()) return std::nullopt;
    const DVector3 tile =
        freeTiles_[open[static_cast<size_t>(RandomSource::Shared().Range(0, static_cast<int>(open.size())))]];
    taken_.push_back(tile);
    return tile;
}

// A tile that was not taken is ignored.
void SceneLevelServices::ReleaseTile(const DVector3& tile) {
    if (const auto found = std::ranges::find(taken_, tile); found != taken_.end()) taken_.erase(found);
}

std::vector<DVector3> SceneLevelServices::TilesInside(int borderOffset) const {
    return ToTiles(runner_.GetAllTiles(borderOffset));
}

bool SceneLevelServices::IsOnWalkSurface(const DVector3& point) const {
    const BoxCollider* walk = SceneObjects::Current().walkArea.Get();
    if (walk == nullptr) return false;
    const Bounds bounds = walk->WorldBounds();
    // Height is ignored and the edges count as inside.
    return point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z && point.z <= bounds.max.z;
}

std::optional<DVector3> SceneLevelServices::NearestWalkable(const DVector3& place, float radius) const {
    const std::optional<Vector3> found = NavMesh::SamplePosition(ToVector3(place), radius);
    if (!found) return std::nullopt;
    return ToDVector3(*found);
}

}  // namespace zarn::battle
