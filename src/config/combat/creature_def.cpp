/*
 * Tests, strips, lists, prints and parses sets of creature tags, each set being one integer whose
 * bits are the tags.
 */
#include "config/combat/creature_def.h"

#include <algorithm>

#include "engine/core/format.h"

namespace zarn::config {

bool HasAnyTag(CreatureTag tags, std::initializer_list<CreatureTag> wanted) {
    return std::ranges::any_of(wanted, [&](CreatureTag tag) { return HasTag(tags, tag); });
}

CreatureTag RemoveUnusedTags(CreatureTag tags) {
    using enum CreatureTag;
    // Each step clears one bit: fly and boss, 1 + 4 = 5, becomes 4, boss alone.
    for (const CreatureTag tag : {fly, hide, ground, immobile}) tags = RemoveTag(tags, tag);
    return tags;
}

std::vector<CreatureTag> ExtractAllTags(CreatureTag tags) {
    std::vector<CreatureTag> all = EnumValues<CreatureTag>();
    std::erase_if(all, [&](CreatureTag tag) { return !HasTag(tags, tag); });
    return all;
}

std::string TagNames(CreatureTag tags) {
    return tags == CreatureTag{} ? "0" : Join(ExtractAllTags(tags), ", ");
}

CreatureTag ParseCreatureTags(const CfgRecord& rec, CreatureTag whenAbsent) {
    const std::optional<CfgList> names = Cfg::GetCollection(rec, "tags");
    // Only an absent list falls back; an empty one gives no tags, so a record can clear the tags
    // it would inherit.
    if (!names) return whenAbsent;
    CreatureTag tags{};
    for (const CfgValue& name : *names) tags = AddTag(tags, ParseEnum<CreatureTag>(name.As<std::string>()));
    return tags;
}

std::string CreatureDef::ToString() const {
    return Format("CreatureDef#{0}{{ prefab: {1}, isBoss: {2}}}", id, prefab, isBoss);
}

}  // namespace zarn::config
