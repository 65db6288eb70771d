#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "config/combat/chapter_def.h"
#include "config/combat/chapters_config.h"
#include "config/combat/creature_def.h"

namespace zarn::config {
class ConfigRepository;
}

namespace zarn::battle {

/// Nothing could be found to fill a place of a level.
class NoRandomForTargetException : public std::runtime_error {
public:
    NoRandomForTargetException(const std::string& message, bool creature)
        : std::runtime_error(message), creature(creature) {}

    bool creature;  ///< True when a monster was missing, false when a mesh was.
};

/// Chooses what fills the places of a level of a chapter file.
class GameRandomizer {
public:
    /// The record, where it goes relative to its place, and the key of its pool.
    using MeshChoice = std::tuple<const config::ChapterItemPrefabRecord*, std::optional<Vector3>, std::string>;

    GameRandomizer(config::ConfigRepository& configRepository, const config::JsonChapterDef& chapterDef)
        : configRepository_(configRepository), chapterDef_(chapterDef) {}
    virtual ~GameRandomizer() = default;

    virtual void PrepareForNewVariation() {}
    /// Throws `NoRandomForTargetException` for a place without a monster id.
    virtual const config::CreatureDef* RandomizeCreature(const config::CreatureInfo& info);
    /// Throws `NoRandomForTargetException` for a descriptor without an id.
    virtual MeshChoice RandomizeMeshRecord(const config::MeshDescriptor& descriptor);

private:
    config::ConfigRepository& configRepository_;
    const config::JsonChapterDef& chapterDef_;
};

}  // namespace zarn::battle
