#include "engine/core/object.h"

#include <deque>
#include <vector>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

struct Slots {
    std::deque<uint64_t> generations;  // A deque, because owners point into it.
    std::vector<uint64_t*> free;
};

// Never destroyed: owners in static storage are still asked during exit.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

uint64_t* TakeSlot() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) return &slots.generations.emplace_back(1);
    uint64_t* slot = slots.free.back();
    slots.free.pop_back();
    return slot;
}

}  // namespace

void Lifetime::End() {
    ended_ = true;
    if (!slot_) return;
    ++*slot_;
    AllSlots().free.push_back(slot_);
    slot_ = nullptr;
}

void Lifetime::Renew() {
    End();
    ended_ = false;
}

Lifetime::operator Owner() const {
    if (ended_) return {};
    if (!slot_) slot_ = TakeSlot();
    return {slot_, *slot_};
}

void ThrowEmptyRef(bool wasSet) {
    throw Error(wasSet ? "Followed a reference to a destroyed object" : "Followed an empty reference");
}

}  // namespace zarn::inline engine
