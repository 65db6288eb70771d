/*
 * Turns one chapter record into a JsonChapterDef. MakeChapterDef reads the plain fields and hands
 * nested records to parsers of their own: stages hold levels, levels hold creatures, meshes and
 * waves, and the boss stages use the same level parser. ReadAll drives the lists of records,
 * building a vector from whatever the given parser returns. Where a missing key is an error, the
 * throwing getters are used; elsewhere a default or an empty optional stands in.
 */
#include <charconv>

#include "config/combat/chapter_def.h"
#include "engine/core/error.h"

namespace zarn::config {
namespace {

enum class Presence { Optional, Required };

/// Reads each record of the list under `key`.
template <class Reader>
auto ReadAll(const CfgRecord& rec, std::string_view key, Presence presence, Reader read) {
    // A missing required list throws, while a missing optional one reads as empty and gives an
    // empty vector.
    const CfgList list = presence == Presence::Required ? Cfg::GetCollectionOrThrow(rec, key)
                                                        : Cfg::GetCollection(rec, key).value_or(CfgList());
    // The element type is what the reader returns, so ParseLevel, which returns a base-class
    // pointer, gives a list that fits the levels of a stage.
    std::vector<decltype(read(rec))> all;
    for (const CfgValue& value : list) all.push_back(read(value.As<CfgRecord>()));
    return all;
}

template <class Number>
std::vector<Number> ParseNumbers(const CfgRecord& rec, std::string_view key, Number (*convert)(const CfgValue&)) {
    std::vector<Number> numbers;
    for (const CfgValue& value : Cfg::GetCollectionOrThrow(rec, key)) numbers.push_back(convert(value));
    return numbers;
}

RelativeVector2 ParsePosition(const CfgRecord& rec) {
    const auto& position = Cfg::GetObjectOrThrow(rec, "position").As<CfgRecord>();
    return {Cfg::GetFloat(position, "x"), Cfg::GetFloat(position, "y")};
}

// Unlike the position, the rotation may be left out and is then zero on all axes.
Vector3 ParseRotation(const CfgRecord& rec) {
    const CfgRecord* angles = Cfg::GetRec(rec, "rotation");
    if (!angles) return Vector3(0);
    return {Cfg::GetFloat(*angles, "x"), Cfg::GetFloat(*angles, "y"), Cfg::GetFloat(*angles, "z")};
}

CreatureInfo ParseCreature(const CfgRecord& rec) {
    return {.position = ParsePosition(rec),
            .rotation = ParseRotation(rec),
            .monsterId = Cfg::GetInt(rec, "monsterId", -1),
            .prefab = Cfg::GetString(rec, "prefab"),
            .tags = ParseCreatureTags(rec),
            .hpDifficulty = Cfg::GetEnum<JsonHpDifficulty>(rec, "hp")};
}

// Reads a mesh shape written as a string of binary digits, the last being the lowest bit: "101"
// gives 4 + 1 = 5. A missing matrix, or one that isn't a string, gives kAnyShape.
int ParseMatrix(const CfgRecord& rec) {
    const CfgValue* value = rec.Find("matrix");
    const std::string* digits = value ? value->If<std::string>() : nullptr;
    if (!digits) return MeshDescriptor::kAnyShape;
    uint32_t bits = 0;
    const char* const last = digits->data() + digits->size();
    const auto [end, error] = std::from_chars(digits->data(), last, bits, 2);
    // from_chars stops at the first character that isn't a binary digit, so "102" ends early and
    // is refused by the second test; an empty string or a value over 32 bits sets the error.
    if (error != std::errc{} || end != last) throw Error("'" + *digits + "' is not a binary number");
    return static_cast<int>(bits);
}

MeshDescriptor ParseDescriptor(const CfgRecord& rec) {
    MeshDescriptor descriptor;
    // An id settles the descriptor alone: the other keys aren't read and keep their defaults.
    // Without it, type, width and height are required.
    if (rec.Has("id")) {
        descriptor.id = Cfg::GetStringOrThrow(rec, "id");
        return descriptor;
    }
    descriptor.matrix = ParseMatrix(rec);
    descriptor.type = Cfg::GetEnumOrThrow<MeshType>(rec, "type");
    descriptor.width = Cfg::GetIntOrThrow(rec, "width");
    descriptor.height = Cfg::GetIntOrThrow(rec, "height");
    return descriptor;
}

MeshInfo ParseMesh(const CfgRecord& rec) {
    const CfgRecord* descriptor = Cfg::GetRec(rec, "descriptor");
    return {descriptor ? ParseDescriptor(*descriptor) : MeshDescriptor(), ParsePosition(rec), ParseRotation(rec)};
}

JsonChapterStageLevelWave ParseWave(const CfgRecord& rec) {
    return {Cfg::GetStringOrThrow(rec, "name"), ReadAll(rec, "creatures", Presence::Optional, ParseCreature)};
}

std::shared_ptr<IChapterStageLevel> ParseLevel(const CfgRecord& rec) {
    auto level = std::make_shared<JsonChapterStageLevel>();
    level->name = Cfg::GetString(rec, "name");
    level->height = Cfg::GetInt(rec, "height");
    level->creatures = ReadAll(rec, "creatures", Presence::Optional, ParseCreature);
    level->meshes = ReadAll(rec, "meshes", Presence::Optional, ParseMesh);
    level->walkableMeshes = ReadAll(rec, "walkableMeshes", Presence::Optional, ParseMesh);
    // A level with waves must also give their total and cooldown; without waves those fields keep
    // their defaults.
    if (rec.Has("waves")) {
        level->TotalWaves = Cfg::GetIntOrThrow(rec, "totalWaves");
        level->WaveCooldownSec = Cfg::GetIntOrThrow(rec, "waveCooldownSec");
        level->waves = ReadAll(rec, "waves", Presence::Optional, ParseWave);
    }
    return level;
}

ChapterStagesDef ParseStages(const CfgRecord& rec) {
    ChapterStagesDef def;
    def.height = Cfg::GetInt(rec, "height");
    def.stageType = Cfg::GetEnumOrThrow<StageType>(rec, "stageType");
    def.extraDamage = Cfg::GetInt(rec, "extraDamage", 1);
    def.extraHp = Cfg::GetInt(rec, "extraHp", 1);
    def.fromStage = Cfg::GetIntOrThrow(rec, "fromStage");
    def.toStage = Cfg::GetIntOrThrow(rec, "toStage");
    def.levels = ReadAll(rec, "levels", Presence::Required, ParseLevel);
    return def;
}

TutorialStagesDef ParseTutorial(const CfgRecord& rec) {
    TutorialStagesDef def;
    def.RequiredHeroId = Cfg::GetInt(rec, "RequiredHeroId");
    // Reads def.RequiredHeroId when called, so that field must be set before the first level is
    // made. The declared return type makes the list one of base-class pointers.
    const auto makeLevel = [&](const CfgRecord& level) -> std::shared_ptr<IChapterStageLevel> {
        return std::make_shared<JsonTutorialChapterStageLevel>(def.RequiredHeroId, Cfg::GetString(level, "prefab"));
    };
    def.levels = ReadAll(rec, "levels", Presence::Optional, makeLevel);
    def.WasEmpty = def.levels.empty();
    // Without levels one is made from an empty record, so the list is never left empty; WasEmpty
    // is set first, since afterwards the list no longer shows this case.
    if (def.WasEmpty) def.levels.push_back(makeLevel({}));
    return def;
}

// A chapter may lack this boss stage, but one that is given must have its type, its levels and all
// three number lists.
std::optional<ChapterBossDef> ParseBossStage(const CfgRecord& chapter, std::string_view key) {
    const CfgRecord* rec = Cfg::GetRec(chapter, key);
    if (!rec) return std::nullopt;
    ChapterBossDef def;
    def.stageType = Cfg::GetEnumOrThrow<StageType>(*rec, "stageType");
    def.levels = ReadAll(*rec, "levels", Presence::Required, ParseLevel);
    def.extraDamage = ParseNumbers(*rec, "extraDamage", Cfg::ParseFloat);
    def.extraHp = ParseNumbers(*rec, "extraHp", Cfg::ParseFloat);
    def.stages = ParseNumbers(*rec, "stages", Cfg::ParseInt);
    return def;
}

std::optional<JsonHpLevelRange> ParseHpRange(const CfgRecord& chapter, std::string_view key) {
    const CfgRecord* rec = Cfg::GetRec(chapter, key);
    if (!rec) return std::nullopt;
    JsonHpLevelRange range;
    // A range must cover all three difficulties, each under its enum name; a missing one throws.
    for (const auto difficulty : {JsonHpDifficulty::easy, JsonHpDifficulty::normal, JsonHpDifficulty::hard}) {
        const auto& bounds = Cfg::GetObjectOrThrow(*rec, EnumName(difficulty)).As<CfgRecord>();
        range.values[difficulty] = {Cfg::GetFloat(bounds, "min"), Cfg::GetFloat(bounds, "max")};
    }
    return range;
}

}  // namespace

JsonChapterDef JsonChapterHelper::MakeChapterDef(const CfgRecord& rec) {
    JsonChapterDef def;
    def.id = Cfg::GetInt(rec, "id");
    def.name = Cfg::GetStringOrThrow(rec, "name");
    def.initialDamageBonusPc = Cfg::GetIntOrThrow(rec, "initialDamageBonusPc");
    def.initialHpBonusPc = Cfg::GetIntOrThrow(rec, "initialHpBonusPc");
    def.initialCoinBonusPc = Cfg::GetIntOrThrow(rec, "initialCoinBonusPc");
    def.hpGrowthPc = Cfg::GetIntOrThrow(rec, "hpGrowthPc");
    def.coinGrowthPc = Cfg::GetIntOrThrow(rec, "coinGrowthPc");
    def.xpGrowthPc = Cfg::GetIntOrThrow(rec, "xpGrowthPc");
    def.height = Cfg::GetInt(rec, "height");
    def.stageDefs = ReadAll(rec, "stageDefs", Presence::Required, ParseStages);
    def.tutorialDefs = ReadAll(rec, "tutorialDefs", Presence::Optional, ParseTutorial);
    def.bossDef = ParseBossStage(rec, "bossDef");
    def.lastBossDef = ParseBossStage(rec, "lastBossDef");
    def.defaultHpLevelRange = ParseHpRange(rec, "defaultHpLevelRange");
    def.eliteHpLevelRange = ParseHpRange(rec, "eliteHpLevelRange");
    // Both lists start with the chapter itself alone, so the name must have been read by now.
    def.randomizeCreatureChapters = def.randomizeMeshChapters = {def.name};
    return def;
}

}  // namespace zarn::config
