/*
 * Builds skill, creature and active skill definitions from records. Each public method starts from
 * a default or from a copy of a definition found in the repository, then lets the record's keys
 * overwrite fields, so a record that copies need only name what differs. Creatures and missiles
 * hold lists of skills, which are read by the same skill code, so the calls recurse as deep as the
 * records nest. Ids, names and prefabs are set before the bodies whose messages or new skills use
 * them.
 */
#include "config/combat/json_def_readers.h"

#include <algorithm>

#include "config/combat/config_repository.h"
#include "config/parsing.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/logging/assertion.h"

namespace zarn::config {
namespace {

// An absent key leaves the field as the definition's source, or its default, has it.
void Override(const CfgRecord& rec, std::string_view key, int& field) {
    field = Cfg::GetInt(rec, key, field);
}
void Override(const CfgRecord& rec, std::string_view key, float& field) {
    field = Cfg::GetFloat(rec, key, field);
}
void Override(const CfgRecord& rec, std::string_view key, bool& field) {
    field = Cfg::GetBool(rec, key, field);
}
void Override(const CfgRecord& rec, std::string_view key, std::string& field) {
    field = Cfg::GetString(rec, key, field);
}
void Override(const CfgRecord& rec, std::string_view key, CfgRecord& params) {
    // The given parameters are merged into those already held instead of replacing the whole set.
    if (const CfgRecord* given = Cfg::GetRec(rec, key)) params.Merge(*given);
}
void Override(const CfgRecord& rec, std::string_view key, std::vector<float>& reals) {
    const std::optional<CfgList> given = Cfg::GetCollection(rec, key);
    if (!given) return;
    // A given list replaces the old one whole, so an empty list clears it.
    reals.clear();
    for (const CfgValue& value : *given) reals.push_back(static_cast<float>(value.As<double>()));
}

// A source is found only if it was added earlier, so the order of records matters. The reference
// is to the source itself; the callers copy from it before changing anything.
template <class Def>
const Def& RequireSource(const Def* source, const std::string& description) {
    if (!source) throw Error("Ref " + description + " doesn't exist or isn't created yet!");
    return *source;
}

template <class Class>
void PopulateType(const CfgRecord& rec, int id, std::optional<Class>& type) {
    // An inherited type stays and skillType isn't read; only a definition without one must name
    // it.
    if (type) return;
    const auto name = Cfg::GetStringOrThrow(rec, "skillType", Format("Skill type is missing in json record {0}!", id));
    type = FindClass<Class>(name);
    if (!type) throw Error(Format("Skill type {0}{1} not found for json record {2}", kSkillClassPrefix, name, id));
}

void PopulateSkill(const CfgRecord& rec, SkillDef& def, const ConfigRepository& repo);

struct SkillListKeys {
    std::string_view overrides;
    std::string_view additions;
};

/// Applies the overrides to the inherited skills, one for one, and then appends the new skills.
void PopulateSkillList(const CfgRecord& rec, SkillListKeys keys, const std::string& ownerName, SkillDefs& skills,
                       const ConfigRepository& repo) {
    const CfgList overrides = Cfg::GetCollection(rec, keys.overrides).value_or(CfgList());
    // The shorter list sets the count: with three inherited skills and two overrides, the first
    // two change and the third stays as it was.
    for (size_t i = 0; i < std::min(overrides.size(), skills.size()); ++i) {
        // The list holds shared pointers, which a copied creature has in common with its source.
        // Cloning first keeps the override from changing the source's skill.
        skills[i] = std::make_shared<SkillDef>(skills[i]->Clone());
        PopulateSkill(overrides[i].As<CfgRecord>(), *skills[i], repo);
    }
    for (const CfgValue& addition : Cfg::GetCollection(rec, keys.additions).value_or(CfgList())) {
        auto skill = std::make_shared<SkillDef>(JsonSkillHelper::MakeSkillDef(addition.As<CfgRecord>(), repo));
        // A name from the record is overwritten. The number is the list's size before the append,
        // so after two inherited skills a new one of owner "A" becomes "A_Skill2".
        skill->name = Format("{0}_Skill{1}", ownerName, skills.size());
        skills.push_back(std::move(skill));
    }
}

// Must run after the list is filled, so that it reaches inherited, overridden and new skills alike
// and overrules a totalTime from the record.
void MakeInstant(const SkillDefs& skills) {
    for (const auto& skill : skills) skill->totalTime = 0;
}

void PopulateMissile(const CfgRecord& rec, SkillDef& skill, const ConfigRepository& repo) {
    const CfgValue* prefab = rec.Find("prefab");
    // A missile that came with the source already has its prefab; only a new one has to name it,
    // and as a string.
    Assertion::IsTrue(skill.missileDef || (prefab && prefab->If<std::string>()),
                      Format("Prefab is missing in missile record for skill {0}:{1}!", skill.id, skill.name));
    if (!skill.missileDef) skill.missileDef = MissileDef();
    MissileDef& def = *skill.missileDef;
    Override(rec, "prefab", def.prefab);
    Override(rec, "ignoresWalls", def.ignoresWalls);
    Override(rec, "ignoresBorders", def.ignoresBorders);
    Override(rec, "ignoresCreatures", def.ignoresCreatures);
    Override(rec, "unlimitedHeight", def.unlimitedHeight);
    Override(rec, "damageRadius", def.damageRadius);
    Override(rec, "speed", def.speed);
    Override(rec, "knockback", def.knockback);
    Override(rec, "maxLifetime", def.maxLifetime);
    Override(rec, "lifetimeFitsTarget", def.lifetimeFitsTarget);
    Override(rec, "lifetimeAdjustment", def.lifetimeAdjustment);
    Override(rec, "gravity", def.gravity);
    Override(rec, "randomLifetimeAdjustment", def.randomLifetimeAdjustment);
    Override(rec, "moveStartDelay", def.moveStartDelay);
    Override(rec, "returning", def.returning);
    Override(rec, "prefabOnDestroy", def.prefabOnDestroy);
    Override(rec, "movementType", def.movementType);
    Override(rec, "movementParams", def.movementParams);
    // New skills are named after def.prefab, so this must come after the prefab's override. These
    // skills may have missiles of their own, which brings the reading back here.
    PopulateSkillList(rec, {"overrideRefSkillsOnDestroy", "skillsOnDestroy"}, def.prefab, def.skillsOnDestroy, repo);
    MakeInstant(def.skillsOnDestroy);
}

void PopulateFeature(const CfgRecord& rec, SkillDef& skill) {
    if (!skill.weaponFeatureDef) skill.weaponFeatureDef = WeaponFeatureDef();
    WeaponFeatureDef& def = *skill.weaponFeatureDef;
    Override(rec, "descriptionKey", def.descriptionKey);
    const std::string className = Cfg::GetString(rec, "controllClass");
    // Without a controllClass the feature keeps the controller it has, and values and customParams
    // in the record are not read.
    if (className.empty()) return;
    def.controllClass = FindClass<FeatureClass>(className);
    if (!def.controllClass) throw Error("Controller class " + className + " not found");
    Override(rec, "values", def.values);
    Override(rec, "customParams", def.customParams);
}

void PopulateSkillBody(const CfgRecord& rec, SkillDef& def, const ConfigRepository& repo) {
    Override(rec, "damage", def.damage);
    Override(rec, "range", def.range);
    Override(rec, "aimFollowsTarget", def.aimFollowsTarget);
    Override(rec, "targetHeroByDefault", def.targetHeroByDefault);
    Override(rec, "cooldownOnStart", def.cooldownOnStart);
    Override(rec, "totalTime", def.totalTime);
    Override(rec, "cooldownTime", def.cooldownTime);
    Override(rec, "attackTimeStamps", def.attackTimeStamps);
    PopulateType(rec, def.id, def.skillType);
    Override(rec, "customParams", def.customParams);
    if (const CfgRecord* missile = Cfg::GetRec(rec, "missile")) PopulateMissile(*missile, def, repo);
    if (const CfgRecord* feature = Cfg::GetRec(rec, "epicFeature")) PopulateFeature(*feature, def);
    def.MergeSounds(ParseSounds(rec, "sounds"));
    // These two aren't inherited: without the key a copy goes back to None and to 1. The animation
    // id is stored in one byte, so it must lie between 0 and 255.
    def.effectType = Cfg::GetEnum(rec, "effectType", CreatureEffectType::None);
    def.animationTypeId = static_cast<uint8_t>(Cfg::GetInt(rec, "animationTypeId", 1));
}

void PopulateSkill(const CfgRecord& rec, SkillDef& def, const ConfigRepository& repo) {
    Override(rec, "id", def.id);
    // Unlike the id, the name is taken from this record even in a copy. Both are read before the
    // body, so that the context text can show them.
    def.name = Cfg::GetString(rec, "name");
    WithContext(Format("Exception while populating skill def {0}({1}): ", def.name, def.id),
                [&] { PopulateSkillBody(rec, def, repo); });
}

/// A dive plays in three steps, going under, coming up and being back in play, each at a time stamp within its use;
/// with fewer the monster would fight on where nobody can see it.
void RequirePlayableHide(const SkillDef& skill) {
    if (skill.skillType != SkillClass::HideSkill) return;
    const std::vector<float>& stamps = skill.attackTimeStamps;
    // With stamps 0.5, 1.5 and 2, a total time of 2.5 passes but 2 doesn't, since the third must
    // come strictly before the end. The size test comes first, as it guards stamps[2].
    if (stamps.size() >= 3 && std::ranges::is_sorted(stamps) && stamps[2] < skill.totalTime) return;
    throw Error(
        Format("HideSkill {0} needs three ascending time stamps (hide, appear, restore) within its total time "
               "{1}, and has {2}",
               skill.name, skill.totalTime, stamps.size()));
}

void PopulateCreatureSkills(const CfgRecord& rec, CreatureDef& def, const ConfigRepository& repo) {
    PopulateSkillList(rec, {"overrideRefSkills", "skills"}, def.prefab, def.skillDefs, repo);
    PopulateSkillList(rec, {"overrideRefSkillsOnDeath", "skillsOnDeath"}, def.prefab, def.skillsOnDeath, repo);
    MakeInstant(def.skillsOnDeath);
    PopulateSkillList(rec, {"overrideRefPassiveSkills", "passiveSkills"}, def.prefab, def.passiveSkills, repo);
    // Set for inherited passive skills as well as new ones; no key in the record is read for it.
    for (const auto& skill : def.passiveSkills) skill->repeatable = true;
    PopulateSkillList(rec, {"overrideRefCollisionSkills", "collisionSkills"}, def.prefab, def.collisionSkills, repo);
    // Checked only now, when overrides have settled stamps and times. Death skills have a total
    // time of 0 by this point, so a HideSkill among them fails unless its third stamp is negative.
    for (const SkillDefs* skills : {&def.skillDefs, &def.skillsOnDeath, &def.passiveSkills, &def.collisionSkills}) {
        for (const auto& skill : *skills) RequirePlayableHide(*skill);
    }

    if (def.skillDefs.empty() && def.skillsOnDeath.empty() && def.passiveSkills.empty() &&
        def.collisionSkills.empty()) {
        Console::LogWarning(Format("Creature {0}({1}) doesn't have any skills!", def.prefab, def.id));
    }
}

void PopulateAi(const CfgRecord& rec, CreatureDef& def) {
    // An ai named in the record replaces the inherited one, unlike a skill's type; a creature
    // without one must name it. The aiParams are merged either way, so inherited ones remain when
    // the ai changes.
    if (!def.aiType || rec.Has("ai")) {
        const auto name =
            Cfg::GetStringOrThrow(rec, "ai", Format("Creature ai is missing in json record {0}!", def.id));
        def.aiType = FindClass<AiClass>(name);
        if (!def.aiType)
            throw Error(Format("Ai type {0}{1} not found for json record {2}", kAiClassPrefix, name, def.id));
    }
    Override(rec, "aiParams", def.aiParams);
}

void PopulateCreatureBody(const CfgRecord& rec, CreatureDef& def, const ConfigRepository& repo) {
    Override(rec, "chapter", def.chapter);
    Override(rec, "baseHpLevel", def.baseHpLevel);
    Override(rec, "effStrengthAddend", def.effStrengthAddend);
    Override(rec, "maxSpeed", def.maxSpeed);
    Override(rec, "knockbackFactor", def.knockbackFactor);
    Override(rec, "collisionDamage", def.collisionDamage);
    Override(rec, "flying", def.flying);
    Override(rec, "coins", def.coins);
    Override(rec, "healDrop", def.healDrop);
    Override(rec, "isBoss", def.isBoss);
    // A tags list replaces the inherited tags instead of adding to them.
    def.tags = ParseCreatureTags(rec, def.tags);
    PopulateCreatureSkills(rec, def, repo);
    PopulateAi(rec, def);
    def.MergeSounds(ParseSounds(rec, "sounds"));
}

}  // namespace

SkillDef JsonSkillHelper::MakeSkillDef(const CfgRecord& rec, const ConfigRepository& repo) {
    SkillDef def;
    // A refId other than 0 wins over ref, which is then not read.
    if (const int id = Cfg::GetInt(rec, "refId")) {
        def = RequireSource(repo.FindSkillDef(id), Format("skill with id {0}", id)).Clone();
    } else if (const std::string name = Cfg::GetString(rec, "ref"); !name.empty()) {
        def = RequireSource(repo.FindSkillDef(name), "skill with name " + name).Clone();
    }
    PopulateSkill(rec, def, repo);
    return def;
}

CreatureDef JsonCreatureHelper::MakeCreatureDef(const CfgRecord& rec, const ConfigRepository& repo) {
    CreatureDef def;
    if (const int id = Cfg::GetInt(rec, "refId")) {
        def = RequireSource(repo.FindCreatureDef(id), Format("creature with id {0}", id));
    } else if (const std::string name = Cfg::GetString(rec, "ref"); !name.empty()) {
        def = RequireSource(repo.FindCreatureDef(name), "creature with prefab " + name);
    }
    // Id and prefab are not inherited, so a copy doesn't carry its source's identity. They are set
    // first because the body names new skills after the prefab.
    def.id = Cfg::GetInt(rec, "id");
    def.prefab = Cfg::GetString(rec, "prefab");
    WithContext(Format("Exception while populating creature def {0}({1}): ", def.prefab, def.id),
                [&] { PopulateCreatureBody(rec, def, repo); });
    return def;
}

ActiveSkillDef JsonActiveSkillHelper::MakeSkillDef(const CfgRecord& rec, const ConfigRepository& repo) {
    ActiveSkillDef def;
    if (const int id = Cfg::GetInt(rec, "refId")) {
        def = RequireSource(repo.FindActiveSkillDef(id), Format("active skill with id {0}", id));
    }
    // The id is inherited when absent, and is read before the context text that shows it.
    Override(rec, "id", def.id);
    WithContext(Format("Exception while populating active skill def ({0}): ", def.id), [&] {
        Override(rec, "requiredCharge", def.requiredCharge);
        Override(rec, "customParams", def.customParams);
        PopulateType(rec, def.id, def.skillType);
        def.MergeSounds(ParseSounds(rec, "sounds"));
    });
    return def;
}

}  // namespace zarn::config
