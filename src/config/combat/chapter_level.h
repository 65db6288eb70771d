#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/combat/placements.h"
#include "engine/core/templates.h"

namespace zarn::inline engine {
class BoxCollider;
}

namespace zarn::config {

class BaseChapterDef;
class BaseChapterStagesDef;

/// One arena that a stage can be played in. `root` is the chapter scene's root object.
class IChapterStageLevel {
public:
    virtual ~IChapterStageLevel() = default;

    /// The template's name. Throws for a level that is described by placements instead.
    virtual std::string GetPrefab() const = 0;
    virtual GameObject& CreatePrefab(GameObject& root) const = 0;
    virtual std::shared_ptr<IChapterStageLevel> Copy() const = 0;
    virtual std::string ToString() const { return GetPrefab(); }

    // A level made from a template has its contents in the template, and none of these.
    virtual int Height() const { return 0; }
    virtual std::span<const CreatureInfo> Creatures() const { return {}; }
    virtual std::span<const MeshInfo> Meshes() const { return {}; }
    virtual std::span<const MeshInfo> WalkableMeshes() const { return {}; }
    virtual void ResizeWalkArea(const BaseChapterDef&, const BaseChapterStagesDef&, BoxCollider&) const {}
};

struct JsonChapterStageLevelWave {
    std::string name;
    std::vector<CreatureInfo> creatures;

    std::string ToString() const;
};

/// A level of a chapter file: an empty arena, and what to place in it.
class JsonChapterStageLevel final : public IChapterStageLevel {
public:
    std::string name;
    int height = 0;  ///< The walk area's depth; 0 leaves it to the stage, then to the chapter.
    std::vector<CreatureInfo> creatures;
    std::vector<MeshInfo> meshes;
    std::vector<MeshInfo> walkableMeshes;
    int TotalWaves = 1;
    int WaveCooldownSec = 15;
    std::vector<JsonChapterStageLevelWave> waves;

    std::string GetPrefab() const override;
    GameObject& CreatePrefab(GameObject& root) const override;
    std::shared_ptr<IChapterStageLevel> Copy() const override;
    std::string ToString() const override;
    int Height() const override { return height; }
    std::span<const CreatureInfo> Creatures() const override { return creatures; }
    std::span<const MeshInfo> Meshes() const override { return meshes; }
    std::span<const MeshInfo> WalkableMeshes() const override { return walkableMeshes; }
    void ResizeWalkArea(const BaseChapterDef& chapter, const BaseChapterStagesDef& stages,
                        BoxCollider& box) const override;
};

/// A tutorial level: a copy of the root's child `prefab`, or without one, the hero's level of the `TutorialHolder`.
class JsonTutorialChapterStageLevel final : public IChapterStageLevel {
public:
    JsonTutorialChapterStageLevel(int heroId, std::string prefab) : heroId(heroId), prefab(std::move(prefab)) {}

    int heroId;
    std::string prefab;

    std::string GetPrefab() const override { return prefab; }
    GameObject& CreatePrefab(GameObject& root) const override;
    std::shared_ptr<IChapterStageLevel> Copy() const override;
};

/// A level that is one whole template, as chapters had before they moved to files.
class ObsoleteChapterStageLevel final : public IChapterStageLevel {
public:
    explicit ObsoleteChapterStageLevel(Template prefab) : prefab(std::move(prefab)) {}

    Template prefab;

    std::string GetPrefab() const override { return prefab.Name(); }
    GameObject& CreatePrefab(GameObject& root) const override;
    /// Throws.
    std::shared_ptr<IChapterStageLevel> Copy() const override;
};

}  // namespace zarn::config
