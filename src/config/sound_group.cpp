/*
 * Reads sound names from config records into maps by key, and lets one map be laid over another.
 */
#include "config/sound_group.h"

#include "engine/core/console.h"

namespace zarn::config {

std::string SoundGroup::GetSound(SoundKey key) const {
    const auto found = sounds.find(key);
    return found == sounds.end() ? std::string() : found->second;
}

// The input wins where both have a key; the group's other sounds stay.
void SoundGroup::MergeSounds(const SoundMap& input) {
    for (const auto& [key, name] : input) sounds[key] = name;
}

SoundMap ParseSounds(const CfgRecord& names) {
    SoundMap sounds;
    for (const std::string& name : names.Keys()) {
        // Letter case is ignored, so two spellings of one key share an entry and the later one
        // read stays.
        if (const auto key = TryParseEnum<SoundKey>(name, LetterCase::Ignore)) {
            sounds[*key] = names.Find(name)->ToString();
        } else {
            Console::LogWarning("Invalid sound key " + name + ", will be skipped. Use one of SoundKey enum values");
        }
    }
    return sounds;
}

// A missing key gives an empty map, and merging that changes nothing.
SoundMap ParseSounds(const CfgRecord& rec, std::string_view key) {
    const CfgValue* names = rec.Find(key);
    return names ? ParseSounds(names->As<CfgRecord>()) : SoundMap();
}

}  // namespace zarn::config
