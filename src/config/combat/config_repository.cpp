/*
 * Stores the combat definitions in maps by id, with name maps that point into them, and hands out
 * pointers and references instead of copies. Skills, creatures and active skills are checked
 * before they are stored, so a rejected one leaves the maps as they were. Chapters are parsed at
 * their first load. The prefab lookups are filled per chapter on first request and point at
 * records that `ChaptersConfig` owns, so those registries have to stay in place while the lookups
 * are used.
 */
#include "config/combat/config_repository.h"

#include "config/json_config_loader.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "foundation/logging/metric.h"

namespace zarn::config {
namespace {

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
    // Uses `find` because `operator[]` would insert an entry on a miss. For a map of pointers the
    // result is a pointer to the stored pointer, which callers must test before they dereference
    // it.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Def, class Key>
const Def* ReportingAbsence(const Def* def, std::string_view description, const Key& key) {
    if (!def) Console::LogError(Format("{0} {1} is not found!", description, key));
    return def;
}

/// The two southern corners of a pond are L-shaped.
int CalculateMatrix(std::string_view id) {
    // Each group of three bits is one row: this shape has the first cell of every row and the
    // whole last row, and the south-west one mirrors it.
    if (id.starts_with("Water_Corner_SE")) return 0b100'100'111;
    if (id.starts_with("Water_Corner_SW")) return 0b001'001'111;
    return MeshDescriptor::kAnyShape;
}

void AddToPrefabCache(const std::vector<ChapterItemPrefabRecord>& records, MeshType type,
                      ConfigRepository::PrefabRegistry& cache) {
    for (const ChapterItemPrefabRecord& record : records) {
        // Sizes are cut to whole cells, so a width of 2.9 counts as 2. Records of equal type, size
        // and matrix share one list, in the order of the registry.
        const MeshDescriptor shape{type, TruncateToInt(record.gridSize.x), TruncateToInt(record.gridSize.z),
                                   CalculateMatrix(record.id), std::nullopt};
        cache[shape].push_back(&record);
    }
}

}  // namespace

const CreatureDef* ConfigRepository::GetCreatureDef(int id) const {
    return ReportingAbsence(FindCreatureDef(id), "Creature with id", id);
}

const CreatureDef* ConfigRepository::GetCreatureDef(std::string_view name) const {
    return ReportingAbsence(FindCreatureDef(name), "Creature with name", name);
}

const SkillDef* ConfigRepository::GetSkillDef(int id) const {
    return ReportingAbsence(FindSkillDef(id), "Skill with id", id);
}

const ActiveSkillDef* ConfigRepository::GetActiveSkillDef(int id) const {
    return ReportingAbsence(FindActiveSkillDef(id), "Active skill with id", id);
}

const CreatureDef* ConfigRepository::FindCreatureDef(int id) const {
    return FindIn(creatures_, id);
}

const CreatureDef* ConfigRepository::FindCreatureDef(std::string_view name) const {
    const auto found = FindIn(creaturesByName_, name);
    return found ? *found : nullptr;
}

const SkillDef* ConfigRepository::FindSkillDef(int id) const {
    return FindIn(skills_, id);
}

const SkillDef* ConfigRepository::FindSkillDef(std::string_view name) const {
    const auto found = FindIn(skillsByName_, name);
    return found ? *found : nullptr;
}

const ActiveSkillDef* ConfigRepository::FindActiveSkillDef(int id) const {
    return FindIn(activeSkills_, id);
}

std::vector<const CreatureDef*> ConfigRepository::GetCreatures() const {
    std::vector<const CreatureDef*> all;
    for (const auto& [id, def] : creatures_) all.push_back(&def);
    return all;
}

const SkillDef& ConfigRepository::AddSkillDef(SkillDef def) {
    if (def.id == 0) throw Error("Skill (weapon) id is missing in json record!");
    if (def.name.empty()) throw Error(Format("Skill (weapon) name is missing in json record {0}!", def.id));
    // Both keys are checked before anything is written, since the assignments below would silently
    // replace an existing skill.
    for (const SkillDef* twin : {FindSkillDef(def.name), FindSkillDef(def.id)}) {
        if (!twin) continue;
        throw Error(Format("Duplicate skill (weapon): {0}:{1} and {2}:{3}", def.id, def.name, twin->id, twin->name));
    }
    // Elements of a `std::map` don't move when others are added, so the name map and callers can
    // hold this address.
    SkillDef& stored = skills_[def.id];
    stored = std::move(def);
    // The key comes from `stored`, because `def` has been moved from by now.
    skillsByName_[stored.name] = &stored;
    return stored;
}

const CreatureDef& ConfigRepository::AddCreatureDef(CreatureDef def) {
    if (def.id == 0) throw Error("Creature id is missing in json record!");
    if (def.prefab.empty()) throw Error(Format("Creature prefab is missing in json record {0}!", def.id));
    // A creature's second key is its prefab, so two creatures can't share one even under different
    // ids.
    for (const CreatureDef* twin : {FindCreatureDef(def.id), FindCreatureDef(def.prefab)}) {
        if (!twin) continue;
        throw Error(Format("Duplicate creatures: {0}:{1} and {2}:{3}", def.id, def.prefab, twin->id, twin->prefab));
    }
    CreatureDef& stored = creatures_[def.id];
    stored = std::move(def);
    creaturesByName_[stored.prefab] = &stored;
    return stored;
}

const ActiveSkillDef& ConfigRepository::AddActiveSkillDef(ActiveSkillDef def) {
    if (def.id == 0) throw Error("Active skill id is missing in json record!");
    if (FindActiveSkillDef(def.id)) throw Error(Format("Duplicate active skills with id {0}", def.id));
    ActiveSkillDef& stored = activeSkills_[def.id];
    return stored = std::move(def);
}

const JsonChapterDef* ConfigRepository::GetChapterDef(std::string_view name) const {
    return FindIn(chapterDefs_, name);
}

const JsonChapterDef& ConfigRepository::AddChapterDef(std::string name, JsonChapterDef def) {
    // Unlike the other definitions, a chapter added again replaces the old one. It does so in the
    // same element, so pointers from earlier calls see the new contents.
    return chapterDefs_.insert_or_assign(std::move(name), std::move(def)).first->second;
}

const JsonChapterDef* ConfigRepository::LoadChapterDef(const std::string& name) {
    // Only a chapter that was stored is found here. A file without records, or one that failed, is
    // read again at the next call.
    if (const JsonChapterDef* cached = GetChapterDef(name)) return cached;
    const std::string path = "Configs/Chapters/" + name + ".json";
    const Metric parsing = Metric::Start("first parse chapter: " + name);
    const std::vector<CfgRecord> records = JsonConfigLoader::Load(path);
    parsing.Stop();
    if (records.empty()) return nullptr;
    try {
        const Metric processing = Metric::Start("first process chapter: " + name);
        // Only the first record of the file is used. Nothing is stored if its processing throws.
        const JsonChapterDef& def = AddChapterDef(name, JsonChapterHelper::MakeChapterDef(records.front()));
        processing.Stop();
        return &def;
    } catch (const std::exception& e) {
        // The error is logged here because the path is known at this point, and then passed on to
        // the caller.
        Console::LogError(Format("{0} ({1})", e.what(), path));
        throw;
    }
}

const ChapterItemPrefabRecord* ConfigRepository::GetPrefab(std::string chapterId, std::string prefabId) {
    // A prefix overrides the chapter argument: "Forest:Rock" asked for in chapter "Desert" looks
    // up "Rock" in "Forest". From here on both variables hold the final values.
    if (const std::vector<std::string> pieces = Split(prefabId, ":"); pieces.size() > 1) {
        chapterId = pieces[0];
        prefabId = pieces[1];
    }
    // Whether the entry is new tells if the chapter's records still have to be indexed.
    const auto [entry, isFirstRequest] = prefabs_.try_emplace(chapterId);
    auto& records = entry->second;
    if (isFirstRequest) {
        // Later records overwrite earlier ones with the same id, so the order in `ListAllPrefabs`
        // decides: an obstacle wins over water, and water over the features.
        for (const auto* record : ListAllPrefabs(ChaptersConfig::Instance().Get(chapterId)))
            records[record->id] = record;
    }
    if (const auto found = FindIn(records, prefabId)) return *found;
    if (isFirstRequest) return nullptr;
    throw Error("Prefab " + prefabId + " not found in " + chapterId);
}

std::vector<const ChapterItemPrefabRecord*> ConfigRepository::ListAllPrefabs(const ChapterPrefabsRegistry& registry) {
    std::vector<const ChapterItemPrefabRecord*> all;
    for (const auto* list :
         {&registry.permanentFeatures, &registry.periodicFeatures, &registry.water, &registry.obstacles}) {
        for (const ChapterItemPrefabRecord& record : *list) all.push_back(&record);
    }
    return all;
}

const ConfigRepository::PrefabRegistry& ConfigRepository::BuildOrGetPrefabRegistry(const std::string& chapterId) {
    if (const PrefabRegistry* built = FindIn(prefabRegistry_, chapterId)) return *built;
    // Fetched before the cache entry is made, so an unknown chapter throws without leaving an
    // empty entry that later calls would take for a built one.
    const ChapterPrefabsRegistry& registry = ChaptersConfig::Instance().Get(chapterId);
    PrefabRegistry& cache = prefabRegistry_[chapterId];
    AddToPrefabCache(registry.obstacles, MeshType::obstacle, cache);
    AddToPrefabCache(registry.water, MeshType::water, cache);
    AddToPrefabCache(registry.periodicFeatures, MeshType::periodic_feature, cache);
    AddToPrefabCache(registry.permanentFeatures, MeshType::permanent_feature, cache);
    return cache;
}

// Keeps the address of `def`, so pass the stored definition, such as the one the other overload
// returns, and not a temporary. Creatures whose tags are equal after the unused ones are removed
// share a list.
void ConfigRepository::AddCreatureDef(const CreatureDef& def, CreatureRegistry& registry) {
    registry[RemoveUnusedTags(def.tags)].push_back(&def);
}

// All maps are emptied together because some point into others: a name map that outlived its id
// map would dangle. Pointers handed out earlier to definitions become invalid too.
void ConfigRepository::Clear() {
    *this = {};
}

}  // namespace zarn::config
