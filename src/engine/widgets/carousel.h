#pragma once

#include <optional>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/widgets/control.h"

namespace zarn::inline engine {

struct CarouselOptions {
    UiAxis axis = kHorizontal;
    bool loop = false;
    bool fitElements = false;  ///< Makes every element as large as the carousel: pages.
    float spacing = 0;         ///< Between neighbours.
    float snapTime = 0.25f;    ///< Seconds for an animated move.
    Ease ease = Ease::OutCubic;
};

/// Lines up its widget's active children, from the left or the top, and always comes to rest with one in the middle.
/// It moves each element's local position, only when it has to, on unscaled time. Add a `Clipper` to hide the rest.
class Carousel : public Control {
public:
    enum class Move { Instant, Animated };

    explicit Carousel(const CarouselOptions& options = {}) : options(options) {}

    /// Takes the children as they are now and places them, keeping the selected one if it is still there. It also
    /// happens by itself after children have changed.
    void Recollect();
    const std::vector<Ref<Widget>>& Elements();
    /// -1 for an object that is not an element.
    int IndexOf(const GameObject& element);

    /// The element it rests on or is heading for; -1 and null without elements.
    int SelectedIndex();
    GameObject* Selected();
    /// The element nearest to the middle right now.
    int CenteredIndex();
    /// In elements: 1.5 is half-way between the second and the third.
    float ScrollPosition() const { return position_; }
    bool IsMoving() const { return dragging_ || glide_; }

    /// An instant move raises `selectionChanged` at once, even at an unchanged index, and nothing else.
    void ScrollTo(int index, Move move = Move::Animated);
    void StepForward() { Step(1); }
    void StepBack() { Step(-1); }

    CarouselOptions options;
    bool swipeEnabled = true;

    /// In every frame that it moves.
    Event<> scrolling;
    /// With the element in the middle whenever it comes to rest, even on the one it left.
    Event<GameObject&> selectionChanged;
    /// After `selectionChanged`, at the end of a swipe or an animated move.
    Event<> stopped;
    Event<> enabled;

private:
    struct Glide {
        float from;
        float elapsed = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnChildrenChanged() override { stale_ = true; }
    void OnResized() override { stale_ = true; }
    void Update() override;
    void LateUpdate() override { Refresh(); }
    bool OnDragBegin(const Pointer& pointer, UiAxis axis) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(Vector2 notches) override;

    void Refresh();
    void Step(int direction);
    void GlideTo(int slot);
    void Rest();
    void PlaceElements();
    int Count() const { return static_cast<int>(elements_.size()); }
    int IndexAt(int slot) const;
    float Pitch() const;

    std::vector<Ref<Widget>> elements_;
    float position_ = 0;
    int targetSlot_ = 0;  // Beyond the indices while a loop goes round.
    std::optional<Glide> glide_;
    float velocity_ = 0;
    bool dragging_ = false;
    bool stale_ = true;
};

}  // namespace zarn::inline engine
