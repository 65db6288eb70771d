#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/combat/chapter_def.h"
#include "config/combat/chapters_config.h"
#include "config/combat/creature_def.h"
#include "engine/core/object.h"

namespace zarn::config {

/// Every combat definition, filled by `JsonConfigResolver`. Definitions keep their addresses until `Clear`. The skills
/// and features that they describe are made by the battle, where their classes live.
class ConfigRepository : public Object {
public:
    using CreatureRegistry = std::map<CreatureTag, std::vector<const CreatureDef*>>;
    using PrefabRegistry = std::map<MeshDescriptor, std::vector<const ChapterItemPrefabRecord*>>;

    // Null, with a console error, when there is none.
    const CreatureDef* GetCreatureDef(int id) const;
    const CreatureDef* GetCreatureDef(std::string_view name) const;
    const SkillDef* GetSkillDef(int id) const;
    const ActiveSkillDef* GetActiveSkillDef(int id) const;

    // The same without the error.
    const CreatureDef* FindCreatureDef(int id) const;
    const CreatureDef* FindCreatureDef(std::string_view name) const;
    const SkillDef* FindSkillDef(int id) const;
    const SkillDef* FindSkillDef(std::string_view name) const;
    const ActiveSkillDef* FindActiveSkillDef(int id) const;

    /// By id.
    std::vector<const CreatureDef*> GetCreatures() const;
    bool IsCreaturesEmpty() const { return creatures_.empty(); }

    // Each throws when the id or the name is missing or taken.
    const SkillDef& AddSkillDef(SkillDef def);
    const CreatureDef& AddCreatureDef(CreatureDef def);
    const ActiveSkillDef& AddActiveSkillDef(ActiveSkillDef def);

    /// Null until the chapter has been loaded or added.
    const JsonChapterDef* GetChapterDef(std::string_view name) const;
    const JsonChapterDef& AddChapterDef(std::string name, JsonChapterDef def);
    /// The chapter, read from its file the first time. Null when the file holds no record; throws when it is missing
    /// or malformed.
    const JsonChapterDef* LoadChapterDef(const std::string& name);

    /// `prefabId` may be "OtherChapter:id". An unknown id gives null at a chapter's first request and throws later.
    const ChapterItemPrefabRecord* GetPrefab(std::string chapterId, std::string prefabId);
    static std::vector<const ChapterItemPrefabRecord*> ListAllPrefabs(const ChapterPrefabsRegistry& registry);
    const PrefabRegistry& BuildOrGetPrefabRegistry(const std::string& chapterId);
    CreatureRegistry& BuildOrGetCreatureRegistry(const std::string& chapterId) { return creatureRegistry_[chapterId]; }
    static void AddCreatureDef(const CreatureDef& def, CreatureRegistry& registry);

    void Clear();

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    std::map<int, CreatureDef> creatures_;
    ByName<const CreatureDef*> creaturesByName_;
    std::map<int, SkillDef> skills_;
    ByName<const SkillDef*> skillsByName_;
    std::map<int, ActiveSkillDef> activeSkills_;
    ByName<JsonChapterDef> chapterDefs_;
    ByName<ByName<const ChapterItemPrefabRecord*>> prefabs_;
    ByName<CreatureRegistry> creatureRegistry_;
    ByName<PrefabRegistry> prefabRegistry_;
};

}  // namespace zarn::config
