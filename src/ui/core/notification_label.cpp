/*
 * Builds a badge whose single bubble holds three alternative contents: a text, an arrow and a
 * shirt. The setters that choose a content pass it to `Present`, which settles the visible child,
 * sprite, pulse and visibility together. A later call therefore replaces whatever the badge showed
 * before.
 */
#include "ui/core/notification_label.h"

#include "ui/core/idle_motion.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View NotificationLabel::Layout(std::string name) {
    const View badge = kit::Part<NotificationLabel>(std::move(name), [](NotificationLabel& self) -> Views {
        const View bubble = kit::Icon("Bubble", "redBubble", 64)
                                .Add({
                                    kit::Label("Count", 36).Fill(4).Bind(self.labelText),
                                    kit::Icon("Arrow", "badgeArrow", 40).Hidden().Bind(self.upUrrowIcon),
                                    kit::Icon("Shirt", "badgeShirt", 42).Hidden().Bind(self.shirtIcon),
                                });
        return {kit::Pulsing(bubble, 1.16f, 0.45f).Bind(self.bubble).Bind(self.cycledAnim)};
    });
    return badge.At(Align::kTopRight, Vector2(64), Vector2(14)).Floating().Hidden();
}

void NotificationLabel::SetCountOnRedBubble(int count) {
    labelText->SetText(std::to_string(count));
    // A negative count hides the badge too. The text is written regardless, so a bare
    // `SetActive(true)` afterwards would reveal it.
    Present(*labelText, Bubble::Red, count > 0);
}

void NotificationLabel::SetCountOnGreenBubble(int count) {
    labelText->SetText(std::to_string(count));
    Present(*labelText, Bubble::Green, count > 0);
}

void NotificationLabel::SetMessageOnRedBubble(std::string text) {
    labelText->SetText(std::move(text));
    Present(*labelText, Bubble::Red, true);
}

void NotificationLabel::ShowUpArrowOnGreenBubble(bool value) {
    Present(*upUrrowIcon, Bubble::Green, value);
}
void NotificationLabel::ShowShirtOnRedBubble(bool value) {
    Present(*shirtIcon, Bubble::Red, value);
}
void NotificationLabel::SetActive(bool value) {
    Node().SetActive(value);
}

void NotificationLabel::Present(const Component& part, Bubble color, bool visible) {
    // Matched by identity against the bubble's direct children, so `part` has to sit on one of
    // them; with no match the bubble would be left empty.
    for (GameObject* content : bubble->Node().Children()) content->SetActive(content == &part.Node());
    bubble->SetSprite(color == Bubble::Red ? "redBubble" : "greenBubble");
    // Has to follow the sprite change, since the native size comes from the sprite in place.
    bubble->SetNativeSize();
    cycledAnim->SetEnabled(color == Bubble::Red);
    SetActive(visible);
}

}  // namespace zarn::ui
