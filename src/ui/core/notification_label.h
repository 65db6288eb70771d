#pragma once

#include <string>

#include "engine/core/component.h"

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class Pulse;
class View;

/// The badge on a button or a cell. Red ones pulse.
class NotificationLabel final : public Component {
public:
    /// Hidden, on its parent's upper right corner.
    static View Layout(std::string name = "Badge");

    /// A count of 0 hides the badge.
    void SetCountOnRedBubble(int count);
    void SetCountOnGreenBubble(int count);
    void SetMessageOnRedBubble(std::string text);
    void ShowUpArrowOnGreenBubble(bool value);
    void ShowShirtOnRedBubble(bool value);
    void SetActive(bool value);

    Ref<Text> labelText;
    Ref<Image> bubble;
    Ref<Image> upUrrowIcon;
    Ref<Image> shirtIcon;
    Ref<Pulse> cycledAnim;

private:
    enum class Bubble { Red, Green };
    void Present(const Component& part, Bubble color, bool visible);
};

}  // namespace zarn::ui
