/*
 * Turns the level descriptions of a chapter into game objects, with one class for each way a level
 * can be described. A file level starts as a shared stub arena under the chapter's root, a
 * tutorial level clones a child of the root or takes a hero's template, and an obsolete level is
 * its own template. `Copy` gives a new object for the first two and throws for the third.
 */
#include "config/combat/chapter_level.h"

#include <algorithm>

#include "config/combat/chapter_def.h"
#include "config/combat/tutorial_holder.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"

namespace zarn::config {
namespace {

const Quaternion kUnturned{1, 0, 0, 0};

}  // namespace

std::string JsonChapterStageLevelWave::ToString() const {
    return Format("{{name={0}, creatures=[{1}]}}", name, Join(creatures, ", "));
}

std::string JsonChapterStageLevel::GetPrefab() const {
    throw Error("never called");
}

GameObject& JsonChapterStageLevel::CreatePrefab(GameObject& root) const {
    // Levels of this class all start from the same stub, so the name set below is what tells them
    // apart.
    GameObject& level = Templates::Get(TutorialHolder::Instance().levelStub).Instantiate(&root);
    level.SetName(name + "(Clone)");
    return level;
}

std::shared_ptr<IChapterStageLevel> JsonChapterStageLevel::Copy() const {
    return std::make_shared<JsonChapterStageLevel>(*this);
}

// The inherited version calls `GetPrefab`, which throws for this class, so a level can be printed
// only through this override.
std::string JsonChapterStageLevel::ToString() const {
    return Format("{{name={0}, TotalWaves={1}, WaveCooldownSec={2}, creatures=[{3}], meshes=[{4}], waves=[{5}]}}", name,
                  TotalWaves, WaveCooldownSec, Join(creatures, ", "), Join(meshes, ", "), Join(waves, ", "));
}

void JsonChapterStageLevel::ResizeWalkArea(const BaseChapterDef& chapter, const BaseChapterStagesDef& stages,
                                           BoxCollider& box) const {
    // The first positive height wins, from the level to the chapter: 0, 20 and 30 give 20.
    const float depth = height > 0 ? height : stages.height > 0 ? stages.height : chapter.height;
    if (depth <= 0) return;
    // Keeps one edge at z = 0: a depth of 20 puts the centre at -10, and the box runs from -20 to
    // 0.
    box.SetCenter({box.Center().x, box.Center().y, depth * -0.5f});
    box.SetSize({box.Size().x, box.Size().y, depth});
}

GameObject& JsonTutorialChapterStageLevel::CreatePrefab(GameObject& root) const {
    if (prefab.empty()) {
        const auto& tutorials = TutorialHolder::Instance().tutorialDefs;
        const auto found = std::ranges::find(tutorials, heroId, &TutorialHolder::TutorialDef::heroId);
        if (found == tutorials.end()) throw Error(Format("There no tutorial for hero {0}", heroId));
        return Templates::Get(found->prefab).Instantiate(Vector3(0), kUnturned);
    }
    const GameObject* source = root.FindChild(prefab);
    if (!source) throw Error(Format("{0} has no level named {1}", root.Name(), prefab));
    GameObject& level = source->Clone();
    // The copy goes to the origin unturned, wherever the source stands in the scene.
    level.SetPosition(Vector3(0));
    level.SetRotation(kUnturned);
    return level;
}

std::shared_ptr<IChapterStageLevel> JsonTutorialChapterStageLevel::Copy() const {
    return std::make_shared<JsonTutorialChapterStageLevel>(*this);
}

GameObject& ObsoleteChapterStageLevel::CreatePrefab(GameObject&) const {
    return prefab.Instantiate(Vector3(0), kUnturned);
}

std::shared_ptr<IChapterStageLevel> ObsoleteChapterStageLevel::Copy() const {
    throw Error("A level of the scene can't be copied");
}

}  // namespace zarn::config
