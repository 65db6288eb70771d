#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "protocol/profile/awards.h"

namespace zarn::inline engine {
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonRewardCell;
class View;

/// One prize of a bunch of chests, lit from behind in its rarity's light so that the rare ones stand out.
class OpenChestRewardCell final : public Component {
public:
    static View Layout(std::string name, float size);

    void Init(const protocol::GenericAwardStructure& award);
    /// Puts the lights out.
    void Hide();

    Ref<CommonRewardCell> commonRewardCell;
    /// The item's name, in its rarity's colour.
    Ref<Text> descriptionLabel;
    /// One for each rarity, from the commonest up.
    std::vector<Ref<GameObject>> rarityEffects;
};

}  // namespace zarn::ui
