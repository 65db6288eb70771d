#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/combat/skill_def.h"

namespace zarn::config {

/// Flags: one value holds a whole set.
ZARN_ENUM(CreatureTag, fly = 1, elite = 2, boss = 4, summon = 8, aoe = 16, hide = 32, range = 64, suicide = 128,
          melee = 256, ground = 512, immobile = 1024, loot = 2048, tower = 4096, minion = 8192, ignore = 16384,
          sniper = 32768, thrower = 65536);

constexpr CreatureTag AddTag(CreatureTag tags, CreatureTag tag) {
    return CreatureTag(int(tags) | int(tag));
}
constexpr CreatureTag RemoveTag(CreatureTag tags, CreatureTag tag) {
    return CreatureTag(int(tags) & ~int(tag));
}
constexpr bool HasTag(CreatureTag tags, CreatureTag tag) {
    return (int(tags) & int(tag)) == int(tag);
}
bool HasAnyTag(CreatureTag tags, std::initializer_list<CreatureTag> wanted);
/// Drops the tags that say how a monster moves, leaving those that say what it is.
CreatureTag RemoveUnusedTags(CreatureTag tags);
std::vector<CreatureTag> ExtractAllTags(CreatureTag tags);
/// Such as "fly, boss"; "0" for no tags.
std::string TagNames(CreatureTag tags);
/// The record's "tags" list, or `whenAbsent`.
CreatureTag ParseCreatureTags(const CfgRecord& rec, CreatureTag whenAbsent = {});

/// One kind of monster.
struct CreatureDef : SoundGroup {
    int id = 0;
    std::string prefab;  ///< Its template's name, and its own.
    int chapter = 0;     ///< The folder of the template.
    float baseHpLevel = 0;
    float effStrengthAddend = 0;
    float maxSpeed = 0;
    float knockbackFactor = 1;
    bool isBoss = false;
    int collisionDamage = 125;
    bool flying = false;
    SkillDefs skillDefs;  ///< What the AI chooses from.
    SkillDefs skillsOnDeath;
    SkillDefs passiveSkills;
    SkillDefs collisionSkills;
    int coins = 0;
    float healDrop = 0.05f;  ///< Hearts: the whole part always, the fraction as a chance.
    std::optional<AiClass> aiType;
    /// A copy has its own, so that its overrides leave its source alone.
    CfgRecord aiParams;
    CreatureTag tags{};

    float EffectiveStrength() const { return baseHpLevel + effStrengthAddend; }
    std::string ToString() const;
};

}  // namespace zarn::config
