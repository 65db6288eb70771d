#pragma once

#include <map>
#include <vector>

#include "engine/widgets/control.h"

namespace zarn::inline engine {

struct Touch;

/// Turns each frame's touches and wheel into presses, clicks and drags of controls.
class PointerRouter {
public:
    void Dispatch();

private:
    struct Gesture {
        Pointer pointer;
        std::vector<Ref<Control>> candidates;  // Under the press, innermost first.
        Ref<Control> pressed;
        Ref<Control> dragged;
        bool mayDrag = true;
    };

    void Route(const Touch& touch);
    static void Begin(Gesture& gesture);
    static void Continue(Gesture& gesture);
    static void OfferDrag(Gesture& gesture);
    static void End(Gesture gesture, bool canceled);

    std::map<int, Gesture> gestures_;
};

}  // namespace zarn::inline engine
