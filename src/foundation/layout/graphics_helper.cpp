/*
 * Carries out the helpers that need more than a single setter: layout rebuilds, alpha over several
 * graphics, guarded changes through a `Ref`, and tweens.
 */
#include "foundation/layout/graphics_helper.h"

#include "engine/core/error.h"
#include "engine/tween/tweens.h"
#include "foundation/timing/wait.h"

namespace zarn::inline foundation {

void GraphicsHelper::ForceRebuild(const Component& component) {
    GameObject* parent = component.Node().Parent();
    // A root object has nothing around it to lay out, so this is an error and not a silent return.
    if (!parent) throw Error(component.Node().Name() + " has no parent to lay out");
    parent->Get<Widget>().RebuildLayout();
}

void GraphicsHelper::ForceRebuildAfterFrames(const Component& component, int frames) {
    // The lambda holds only a reference, so the component must still exist when it runs.
    Wait::ForFrames(frames, {component, [&component] { ForceRebuild(component); }});
}

void GraphicsHelper::SetAlphaForAll(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
    SetAlphaForAll(graphic.Node(), alpha);
}

// Goes one level down: grandchildren keep their alpha, and children without a graphic are skipped.
void GraphicsHelper::SetAlphaForAll(GameObject& obj, float alpha) {
    for (GameObject* child : obj.Children()) {
        if (Graphic* graphic = child->Find<Graphic>()) graphic->SetAlpha(alpha);
    }
}

void GraphicsHelper::SetSprite(Ref<Image> image, std::string_view sprite) {
    if (image) image->SetSprite(sprite);
}

void GraphicsHelper::SetText(Ref<Text> label, std::string text, bool localize) {
    if (!label) return;
    if (localize) {
        label->SetTerm(std::move(text));
    } else {
        label->SetText(std::move(text));
    }
}

void GraphicsHelper::SetEnabled(Ref<Graphic> graphic, bool enable) {
    if (graphic) graphic->SetEnabled(enable);
}

// Does nothing for a component whose object is a root.
void GraphicsHelper::SetParentActive(Ref<Component> behaviour, bool active) {
    if (behaviour && behaviour->Node().Parent()) behaviour->Node().Parent()->SetActive(active);
}

void GraphicsHelper::SetTextPunch(Text& label, std::string text, float delay) {
    constexpr float kPunch = 0.15f;
    constexpr float kSeconds = 0.1f;
    constexpr int kVibrato = 5;
    constexpr float kElasticity = 0.5f;

    // Finishes a punch that is still running, so that quick repeats do not start from a
    // half-punched scale and leave the label the wrong size.
    Tweens::Complete(label.Node());
    Tweens::PunchScale(label.Node(), Vector3(kPunch), kSeconds, kVibrato, kElasticity)
        .SetDelay(delay)
        .OnStart({label, [&label, text = std::move(text)] { label.SetText(text); }})
        .Unscaled();
}

void GraphicsHelper::TweenAlpha(Graphic& graphic, float start, float finish, float duration, float delay,
                                bool disableAndRestore) {
    // Passing 0 cannot force a fade in from nothing; set the graphic's alpha to 0 beforehand and
    // it is picked up here.
    if (start <= 0) start = graphic.Alpha();
    // Applied at once, so the starting alpha also shows during the delay.
    graphic.SetAlpha(start);
    const Tween fade = Tweens::Tint(graphic, graphic.GetColor().WithAlpha(finish), duration).SetDelay(delay);
    if (!disableAndRestore) return;
    // `start` is copied after it has been resolved, so the alpha put back is the one the fade
    // really began with. Disabling comes first, so the graphic does not reappear at that alpha.
    const auto restore = [&graphic, start] {
        graphic.SetEnabled(false);
        graphic.SetAlpha(start);
    };
    fade.OnComplete({graphic, restore});
}

}  // namespace zarn::inline foundation
