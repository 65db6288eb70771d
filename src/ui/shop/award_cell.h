#pragma once

#include <string>

#include "engine/core/component.h"
#include "protocol/profile/awards.h"

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// One prize: its picture on its rarity's plate, with the amount and, under it, its name.
class AwardCell final : public Component {
public:
    static View Layout(std::string name, float size = 200);

    void Init(const protocol::GenericAwardStructure& award);

    Ref<Image> back;
    Ref<Image> icon;
    Ref<Text> count;
    Ref<GameObject> countPlate;
    Ref<Text> level;
    Ref<Text> caption;
};

}  // namespace zarn::ui
