#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "foundation/pools/object_pool.h"
#include "scene/agents/floating_text.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class DamageNotifier;

/// One parent's floating texts: takes text widgets from the pool on its own object, makes each rise and fade, and
/// hands itself back to the notifier once no text has come for a while.
class DamageContainerBehaviour final : public Component {
public:
    static constexpr int ReturnToPoolFrames = 240;  ///< Rendered frames without a new text: 4 s at 60 a second.
    /// A text drifts up and fades from the start, gone before its rise ends, so that the newest number of a fight
    /// stands out over the fainter ones above it.
    static constexpr float RiseSeconds = 3;
    static constexpr float FadeSeconds = 2;
    static constexpr float RiseHeight = 100;  ///< Overlay units.

    /// Moves under `parent`, drawn below its other children.
    void Init(GameObject& parent, DamageNotifier& notifier);
    /// Earlier texts keep rising; `Hide` reaches only this one.
    void Show(std::string_view text, std::optional<Color> color, Vector3 localPosition);
    void Hide();
    /// The newest text starts rising again from the new parent's origin.
    void ChangeParent(GameObject& newParent);
    void ResetReturnToPoolCounter() { returnToPoolFrameCounter_ = ReturnToPoolFrames; }

    GameObject* OrigParent() const { return origParent_.Get(); }
    /// Null once it has risen or been hidden.
    Text* Current() const { return damage_.Get(); }

private:
    void OnEnabled() override;
    void Update() override;
    void StartTween(Vector3 localPosition);
    void KillTween();
    void ReturnText(Text& text);

    Ref<ObjectPool> damagePool_;
    DamageNotifier* damageNotifier_ = nullptr;
    int returnToPoolFrameCounter_ = ReturnToPoolFrames;
    Ref<Text> damage_;
    Ref<GameObject> origParent_;
    Vector3 origPos_{0};
};

/// Shows damage, healing and misses as texts that rise over the creature they concern, on the battle overlay.
class DamageNotifier final : public Object, public battle::IDamageNotifier {
public:
    /// The numbers appear under `parent`; the pool's copies carry a `DamageContainerBehaviour` and a pool of texts.
    /// Without a pool nothing is shown.
    void Init(GameObject& parent, ObjectPool* pool);

    void Show(const GameObject& source, std::string_view text, battle::TextColor color) override;
    /// White when no colour is given.
    void Show(GameObject& parent, std::string_view text, std::optional<Color> color, Vector3 localPosition);
    /// Near where the point is on the screen, a tenth of the screen higher, in the parent's units. None without a
    /// camera.
    std::optional<Vector3> GetNotifierScreenPos(Vector3 world);
    /// Null without a pool or a parent.
    DamageContainerBehaviour* TakeContainer(GameObject& parent);
    void ReturnContainer(DamageContainerBehaviour& container);
    void Hide(const GameObject& parent);
    /// The container shown under `oldParent`, while it is still there, goes on under `newParent`.
    void ChangeParent(const GameObject& oldParent, GameObject& newParent);

    static Color Paint(battle::TextColor color);

private:
    /// The shift and the scale follow the screen's size, read again whenever it has changed.
    void FitScreen();

    Ref<ObjectPool> pool_;
    std::map<const GameObject*, Ref<DamageContainerBehaviour>> objects_;
    Ref<GameObject> notifierParent_;
    float notifierParentScale_ = 1;
    Vector3 notifierShift_{0};
    std::optional<Vector2> fittedScreen_;
};

}  // namespace zarn::ui
