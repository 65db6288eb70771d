#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ability_type.h"
#include "engine/core/component.h"
#include "engine/platform/input_event.h"

namespace zarn::config {

/// Says which chapter a scene is.
class ChapterId : public Component {
public:
    explicit ChapterId(std::string name = {}, int16_t id = 0) : name(std::move(name)), id(id) {}

    std::string name;  ///< Of the chapter's file and of its scenery registry.
    int16_t id;        ///< Of its row in the Chapters table.
};

/// Sets a scene up for recording trailers.
class CinematicModeSettings : public Component {
public:
    bool enabled = true;
    int abilitiesOnStart = 10;
    bool setMaxLevel = true;
    bool experimentalCamera = true;
};

/// Whoever gives the running chapter's hero an ability.
class IAbilityPicker {
public:
    virtual ~IAbilityPicker() = default;
    virtual void OnAbilitySelected(AbilityType ability, bool apply) = 0;
};

/// Grants some abilities at the press of a key, while recording a trailer.
class CinematicAbilitiySettings : public Component {
public:
    std::vector<AbilityType> abilities;
    Key key{};

    void GrantAbilities() const;

private:
    void Update() override;
};

}  // namespace zarn::config
