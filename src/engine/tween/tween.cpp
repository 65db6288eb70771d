/*
 * Lets tween and sequence handles write settings straight into the timeline they share, so a
 * change through one copy of a handle shows in all of them. A sequence registers its own timeline
 * with the tween system when made, and each later addition works out a start time and then inserts
 * the other tween's timeline there.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

namespace zarn::inline engine {
namespace {

// `type_identity_t` leaves `T` to be deduced from the member alone, so a float can be given for
// the double `delay`.
template <class T>
Tween With(const std::shared_ptr<Timeline>& timeline, T Timeline::* setting, std::type_identity_t<T> value) {
    if (timeline) (*timeline).*setting = std::move(value);
    return Tween(timeline);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(timeline_, &Timeline::ease, ease);
}
Tween Tween::SetDelay(float seconds) const {
    // A negative or NaN delay fails the comparison and becomes 0.
    return With(timeline_, &Timeline::delay, seconds > 0 ? seconds : 0);
}
Tween Tween::Unscaled(bool unscaled) const {
    return With(timeline_, &Timeline::unscaled, unscaled);
}
Tween Tween::OnStart(Action action) const {
    return With(timeline_, &Timeline::onStart, std::move(action));
}
Tween Tween::OnUpdate(Action action) const {
    return With(timeline_, &Timeline::onUpdate, std::move(action));
}
Tween Tween::OnLoop(Action action) const {
    return With(timeline_, &Timeline::onLoop, std::move(action));
}
Tween Tween::OnComplete(Action action) const {
    return With(timeline_, &Timeline::onComplete, std::move(action));
}
Tween Tween::Play() const {
    return With(timeline_, &Timeline::paused, false);
}
Tween Tween::Pause() const {
    return With(timeline_, &Timeline::paused, true);
}
void Tween::Kill() const {
    With(timeline_, &Timeline::killed, true);
}

Tween Tween::SetLoops(int count, Loop loop) const {
    With(timeline_, &Timeline::loop, loop);
    // A count of 0 becomes one pass; `kLoopForever`, being -1, goes through unchanged.
    return With(timeline_, &Timeline::passes, count == 0 ? 1 : count);
}

void Tween::Complete() const {
    if (!IsActive()) return;
    const auto timeline = timeline_;  // A callback may reassign this handle.
    if (std::isinf(timeline->Length())) return Kill();
    // Advances by the full length from the current time: 2 s into a 5 s tween, this seeks to 7 s.
    // `killed` has to wait until afterwards, as `CanShow` refuses a killed timeline.
    timeline->Advance(timeline->Length());
    timeline->killed = true;
}

bool Tween::IsActive() const {
    return timeline_ && timeline_->IsActive();
}
bool Tween::IsPlaying() const {
    return IsActive() && !timeline_->paused;
}
float Tween::Duration() const {
    return timeline_ ? static_cast<float>(timeline_->Length()) : 0;
}

Sequence::Sequence(Owner owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {
    Engine::Get<TweenSystem>().Add(timeline_);
}

template <class Edit>
Sequence Sequence::Add(const Tween& tween, Edit startTime) const {
    // Checked before `startTime` runs, because that call may already change `lastAppendedAt` or
    // call `Shift`.
    if (!IsActive() || !tween.IsActive()) return *this;
    auto& sequence = static_cast<SequenceTimeline&>(*timeline_);
    sequence.Insert(startTime(sequence), tween.timeline_);
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween, [](SequenceTimeline& sequence) { return sequence.lastAppendedAt = sequence.passLength; });
}

Sequence Sequence::Join(const Tween& tween) const {
    // Leaves `lastAppendedAt` as it is, so several joins in a row share one start.
    return Add(tween, [](SequenceTimeline& sequence) { return sequence.lastAppendedAt; });
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    return Add(tween, [&](SequenceTimeline&) { return atSeconds; });
}

Sequence Sequence::Prepend(const Tween& tween) const {
    return Add(tween, [&](SequenceTimeline& sequence) { return sequence.Shift(tween.Duration()), 0.0; });
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tweens::Delay(Owner::Forever(), seconds));
}
Sequence Sequence::PrependInterval(float seconds) const {
    return Prepend(Tweens::Delay(Owner::Forever(), seconds));
}

Sequence Sequence::AppendCallback(Action action) const {
    // A delay is registered to play as soon as it is made, so without this check an inactive
    // sequence would leave it to run the action on its own.
    return IsActive() ? Append(Tweens::Delay(Owner::Forever(), 0).OnComplete(std::move(action))) : *this;
}

}  // namespace zarn::inline engine
