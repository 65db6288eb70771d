#pragma once

#include "engine/core/object.h"
#include "model/profile/character_params.h"
#include "model/profile/hero_params.h"
#include "model/profile/hero_structure_ex.h"
#include "model/profile/talents_provider.h"

namespace zarn::config {
class ConfigRepository;
}

namespace zarn::model {

class UserProfile;

/// Works out a hero's combat numbers from talents and equipment, without the items' rolled properties.
class HeroParamsLoader : public Object {
public:
    /// On the game's own tables.
    HeroParamsLoader();
    HeroParamsLoader(const config::ResourceManager& resources, const config::ConfigRepository& repository)
        : resources_(resources), repository_(repository) {}

    HeroParams FromUserProfile(const UserProfile& profile) const;
    HeroParams FromHeroStructure(const OptionalHero& hero, const ITalentsProvider& talents) const;

private:
    void ApplyTalents(const ITalentsProvider& talents, HeroParams& params) const;
    void ApplyHeroEquipment(const protocol::HeroStructure& hero, HeroParams& params) const;

    const config::ResourceManager& resources_;
    const config::ConfigRepository& repository_;
};

class ItemPropertyService : public Object {
public:
    /// Adds the rolled properties of everything the hero wears.
    static void ApplyToHeroParams(const OptionalHero& hero, HeroParams& params);
};

/// Works out a racer's bonuses from talents and equipment.
class CharacterParamsLoader : public Object {
public:
    /// On the game's own tables.
    CharacterParamsLoader();
    explicit CharacterParamsLoader(const config::ResourceManager& resources) : resources_(resources) {}

    CharacterParams FromUserProfile(const UserProfile& profile) const;
    CharacterParams FromHeroStructure(const OptionalHero& hero, const ITalentsProvider& talents) const;

private:
    const config::ResourceManager& resources_;
};

}  // namespace zarn::model
