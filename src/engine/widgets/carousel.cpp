/*
 * Keeps a row of elements around a fractional `position_`, counted in elements, and steers it
 * towards the whole number `targetSlot_`. Drags move the position directly; their end, the wheel
 * and animated scrolls start a glide, which `Update` advances until `Rest` settles it. Changes of
 * children or size merely set `stale_`, and `Refresh` must run before the elements or indices are
 * used.
 */
#include "engine/widgets/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

constexpr float kFlickSpeed = 500;  // Units a second.
constexpr float kCoastSeconds = 0.08f;
constexpr float kVelocitySharpness = 30;  // Per second.
constexpr float kOvershootGive = 0.3f;    // How much of a drag past an end moves the elements.

}  // namespace

void Carousel::Recollect() {
    stale_ = false;
    std::vector<Ref<Widget>> elements;
    for (Widget* child : GetWidget().Children()) {
        if (child->Node().IsActive()) elements.emplace_back(child);
    }
    // A resize leaves the list equal, so selection, position and glide survive and the elements
    // are just placed again.
    if (elements != elements_) {
        const int formerIndex = IndexAt(targetSlot_);
        const Ref<Widget> selected = formerIndex < 0 ? nullptr : elements_[formerIndex];
        elements_ = std::move(elements);
        const int index = static_cast<int>(std::ranges::find(elements_, selected) - elements_.begin());
        // When the selected element is gone, its neighbour takes over: with index 4 of five
        // removed, the result is 3. An empty list gives 0.
        targetSlot_ = index < Count() ? index : std::max(0, std::min(formerIndex, Count() - 1));
        position_ = targetSlot_;
        // The glide now starts where it ends, so it stands still but still runs out and raises its
        // final events.
        if (glide_) glide_->from = position_;
    }
    PlaceElements();
}

const std::vector<Ref<Widget>>& Carousel::Elements() {
    Refresh();
    return elements_;
}

int Carousel::IndexOf(const GameObject& element) {
    const auto found =
        std::ranges::find_if(Elements(), [&](const Ref<Widget>& one) { return &one->Node() == &element; });
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

int Carousel::SelectedIndex() {
    Refresh();
    return IndexAt(targetSlot_);
}

GameObject* Carousel::Selected() {
    const int index = SelectedIndex();
    return index < 0 ? nullptr : &elements_[index]->Node();
}

int Carousel::CenteredIndex() {
    Refresh();
    return IndexAt(RoundToInt(position_));
}

void Carousel::ScrollTo(int index, Move move) {
    Refresh();
    if (elements_.empty()) return;
    index = IndexAt(index);
    // In a loop this picks the copy of the index nearest to the position. With five elements,
    // position 4 and index 0, the slot is 0 + 5 * round(0.8) = 5: one step on instead of four
    // back.
    if (move == Move::Animated && IsActiveAndEnabled())
        return GlideTo(options.loop ? index + Count() * RoundToInt((position_ - index) / Count()) : index);
    targetSlot_ = index;
    Rest();
    selectionChanged.Emit(*Selected());
}

void Carousel::OnEnabled() {
    Refresh();
    enabled.Emit();
}

void Carousel::OnDisabled() {
    if (!IsMoving()) return;
    // No `Update` will finish the move while disabled, so it settles here, without events.
    Refresh();
    Rest();
}

void Carousel::Update() {
    if (!glide_) return;
    Refresh();
    glide_->elapsed += Time::UnscaledDeltaTime();
    const float progress = options.snapTime > 0 ? Clamp01(glide_->elapsed / options.snapTime) : 1;
    // Unclamped, so that an ease may overshoot the target.
    position_ = LerpUnclamped<float>(glide_->from, targetSlot_, Evaluate(options.ease, progress));
    PlaceElements();
    scrolling.Emit();
    // A listener may have sent it elsewhere.
    if (progress < 1 || !glide_ || glide_->elapsed < options.snapTime) return;
    // Comes before the events, so that listeners see the final index, with a slot beyond the end
    // wrapped back, and may start a new move.
    Rest();
    if (GameObject* selected = Selected()) selectionChanged.Emit(*selected);
    stopped.Emit();
}

bool Carousel::OnDragBegin(const Pointer&, UiAxis axis) {
    // A second pointer cannot take over while one is dragging.
    if (!swipeEnabled || dragging_ || axis != options.axis || Elements().empty()) return false;
    glide_.reset();
    velocity_ = 0;
    return dragging_ = true;
}

void Carousel::OnDrag(const Pointer& pointer) {
    if (!dragging_ || Elements().empty() || Pitch() <= 0) return;
    const Vector2 moved = ToLocalDelta(pointer.delta);
    // Dragging left or up moves forward, against the pointer. Dividing by the pitch turns units
    // into elements.
    float step = (options.axis == kHorizontal ? -moved.x : moved.y) / Pitch();
    if (!options.loop && (position_ + step < 0 || position_ + step > Count() - 1)) step *= kOvershootGive;
    // Smoothed, in elements a second. It is updated before the return below, so a pointer that
    // holds still loses its speed and does not flick on release.
    if (const float elapsed = Time::UnscaledDeltaTime(); elapsed > 0)
        velocity_ = Lerp(velocity_, step / elapsed, DampFactor(kVelocitySharpness, elapsed));
    if (step == 0) return;
    position_ += step;
    PlaceElements();
    scrolling.Emit();
}

void Carousel::OnDragEnd(const Pointer&) {
    if (!dragging_) return;
    // The threshold is in units: 2 elements a second at a pitch of 300 is 600, a flick. The test
    // for no elements must come first, because `Pitch` reads the first one.
    if (Elements().empty() || std::abs(velocity_) * Pitch() < kFlickSpeed) return GlideTo(RoundToInt(position_));
    // A flick always reaches the next element. Pages turn one at a time, however hard it is.
    const float ahead = position_ + (options.fitElements ? 0 : velocity_ * kCoastSeconds);
    // From 1.2 at 5 elements a second, `ahead` is 1.6 and the target 2.
    GlideTo(velocity_ > 0 ? CeilToInt(ahead) : FloorToInt(ahead));
}

bool Carousel::OnWheel(Vector2 notches) {
    const float forward = options.axis == kHorizontal ? notches.x : -notches.y;
    if (!swipeEnabled || forward == 0) return false;
    // Notches during a move are swallowed, neither queued nor passed to the parents.
    if (!IsMoving()) Step(forward > 0 ? 1 : -1);
    return true;
}

void Carousel::Refresh() {
    if (stale_) Recollect();
}

void Carousel::Step(int direction) {
    Refresh();
    IsActiveAndEnabled() ? GlideTo(targetSlot_ + direction) : ScrollTo(targetSlot_ + direction, Move::Instant);
}

void Carousel::GlideTo(int slot) {
    dragging_ = false;
    if (elements_.empty()) return;
    targetSlot_ = options.loop ? slot : IndexAt(slot);
    glide_ = Glide{position_};
}

void Carousel::Rest() {
    dragging_ = false;
    glide_.reset();
    // Brings a looped slot back among the indices, and turns the -1 of an empty list into 0.
    targetSlot_ = std::max(IndexAt(targetSlot_), 0);
    position_ = targetSlot_;
    PlaceElements();
}

void Carousel::PlaceElements() {
    if (elements_.empty()) return;
    if (options.fitElements) {
        for (const Ref<Widget>& element : elements_) element->SetSize(GetWidget().Size());
    }
    const Vector2 step = (options.axis == kHorizontal ? Vector2(1, 0) : Vector2(0, -1)) * Pitch();
    for (int i = 0; i < Count(); ++i) {
        Widget& element = *elements_[i];
        // Wraps the offset to within half a round of the middle. With five elements at position 0,
        // element 4 gets Repeat(6.5, 5) - 2.5 = -1 and sits just before the first.
        const float slots =
            options.loop ? Repeat(i - position_ + Count() / 2.f, Count()) - Count() / 2.f : i - position_;
        const Vector2 center = GetWidget().LocalRect().Center() + step * slots;
        // Subtracting the element's own centre makes the placement independent of its pivot.
        element.Node().SetLocalPosition({center - element.LocalRect().Center(), 0});
    }
}

int Carousel::IndexAt(int slot) const {
    if (elements_.empty()) return -1;
    // The second remainder handles negative slots: -1 of five becomes 4.
    return options.loop ? (slot % Count() + Count()) % Count() : std::clamp(slot, 0, Count() - 1);
}

// The first element's size stands for all of them. There must be at least one.
float Carousel::Pitch() const {
    return elements_.front()->Size()[options.axis] + options.spacing;
}

}  // namespace zarn::inline engine
