/*
 * Plays timelines made of a delay and repeated passes, and steps them by frame time. Seek turns a
 * time into a pass and a position, and Show turns the position into a value or, in a sequence,
 * into a Seek on its children, so nested timelines follow their parent's clock. TweenSystem
 * advances only those outside sequences, and afterwards drops the ones that are over.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

// Start times are sums of lengths, and must not miss an end by a rounding error.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

double Timeline::Length() const {
    return passes < 0 ? std::numeric_limits<double>::infinity() : delay + passLength * passes;
}

void Timeline::Seek(double time) {
    if (!CanShow()) return;
    if (time < time_) return Rewind(time);
    time_ = time;
    if (completed_ || time + kTimeTolerance < delay) return;

    if (!std::exchange(begun_, true)) {
        onStart();
        // onStart may have stopped this timeline.
        if (!CanShow()) return;
        Begin();
    }
    const double played = time - delay;
    // Each pass crossed is shown at its end and the next at its start, so a long step skips no
    // final value. Going from 0.5 to 2.3 with no delay and passes of length 1, passes 0 and 1 are
    // finished and onLoop runs twice before pass 2 shows 0.3.
    for (; pass_ < PassAt(played) && IsActive(); ++pass_) {
        ShowPass(pass_, passLength);
        onLoop();
        ShowPass(pass_ + 1, 0);
    }
    const auto isOver = [&] { return time + kTimeTolerance >= Length(); };
    if (IsActive()) ShowPass(pass_, isOver() ? passLength : played - pass_ * passLength);
    if (IsActive()) onUpdate();
    // Asked again, because a callback may have made a sequence longer.
    if (!IsActive() || !isOver()) return;
    completed_ = true;
    onComplete();
}

// Runs none of this timeline's own callbacks, and clears completion so that playing forward can
// complete it again. A time before the delay shows the first position.
void Timeline::Rewind(double time) {
    time_ = time;
    if (!begun_ || time >= Length()) return;
    const double played = std::max(time - delay, 0.0);
    completed_ = false;
    pass_ = PassAt(played);
    ShowPass(pass_, played - pass_ * passLength);
}

void Timeline::ShowPass(int pass, double position) {
    if (!CanShow()) return;
    position = std::clamp(position, 0.0, passLength);
    Show(loop == Loop::Yoyo && pass % 2 == 1 ? passLength - position : position);
}

// The exact end belongs to the last pass: 3 passes of length 2 at 6 give a floor of 3, held to 2.
int Timeline::PassAt(double played) const {
    const int pass = passLength > 0 ? std::max(FloorToInt(played / passLength), 0) : 0;
    return passes < 0 ? pass : std::min(pass, passes - 1);
}

void ValueTimeline::Show(double position) {
    if (set_) set_(Evaluate(ease, passLength > 0 ? static_cast<float>(position / passLength) : 1));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> child) {
    child->inSequence = true;
    // An endless child would make the sequence's own length infinite, so it plays once.
    child->passes = std::max(child->passes, 1);
    passLength = std::max(passLength, start + child->Length());
    // Children with equal starts keep the order they were inserted in.
    const auto place = std::ranges::upper_bound(entries_, start, {}, &Entry::start);
    entries_.insert(place, {start, std::move(child)});
}

void SequenceTimeline::Shift(double seconds) {
    for (Entry& entry : entries_) entry.start += seconds;
    lastAppendedAt += seconds;
    passLength += seconds;
}

void SequenceTimeline::Show(double position) {
    if (ease != Ease::Linear && passLength > 0)
        position = Evaluate(ease, static_cast<float>(position / passLength)) * passLength;
    // Going back, earlier children have the last word on a value they share with later ones.
    if (position < std::exchange(position_, position)) {
        for (size_t i = entries_.size(); i-- > 0;) entries_[i].child->Seek(position - entries_[i].start);
        return;
    }
    for (size_t i = 0; i < entries_.size() && IsActive() && entries_[i].start <= position + kTimeTolerance; ++i) {
        // A copy, because a callback may insert children and move the entries, and the copied
        // pointer keeps the child alive.
        const Entry entry = entries_[i];
        entry.child->Seek(std::max(position - entry.start, 0.0));
    }
}

void TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
    byTarget_[timeline->target].push_back(timeline.get());
    timelines_.push_back(std::move(timeline));
}

std::vector<Tween> TweenSystem::ActiveOn(Owner target) const {
    std::vector<Tween> found;
    const auto listed = byTarget_.find(target);
    if (listed == byTarget_.end()) return found;
    for (Timeline* timeline : listed->second) {
        if (timeline->IsActive()) found.emplace_back(timeline->shared_from_this());
    }
    return found;
}

void TweenSystem::Animate() {
    // The count is fixed first and indices are used, so callbacks may add timelines, which then
    // wait for the next call.
    for (size_t i = 0, count = timelines_.size(); i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        const float elapsed = timeline.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (timeline.inSequence || timeline.paused || elapsed == 0) continue;
        if (!Guarded([&] { timeline.Advance(elapsed); })) timeline.killed = true;
    }
    std::erase_if(timelines_, [this](const auto& timeline) {
        // A sequence's children stay listed, to be found by target, for as long as someone else holds them.
        const bool over = timeline->inSequence ? timeline.use_count() == 1 : !timeline->IsActive();
        if (over) Forget(*timeline);
        return over;
    });
}

// The lists by target hold raw pointers, so this has to run before the timeline is destroyed.
void TweenSystem::Forget(const Timeline& timeline) {
    const auto listed = byTarget_.find(timeline.target);
    if (listed == byTarget_.end()) return;
    std::vector<Timeline*>& timelines = listed->second;
    // A target has a handful at a time, so a search is cheap.
    if (const auto found = std::ranges::find(timelines, &timeline); found != timelines.end()) timelines.erase(found);
    if (timelines.empty()) byTarget_.erase(listed);
}

}  // namespace zarn::inline engine
