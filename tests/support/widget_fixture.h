#pragma once

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {

/// A canvas on a screen of the reference size, where a unit is a pixel, and fingers to touch it with.
class WidgetFixture : public EngineFixture {
protected:
    static constexpr Vector2 kMiddle{540, 960};

    static Widget& MakeRoot() {
        Screen::SetSize(1080, 1920);
        return Canvas::Create("Root").GetWidget();
    }

    Widget& AddBox(Vector2 size, Vector2 offset = Vector2(0)) {
        return root.AddChild("Box", Anchoring::Centered(size, offset));
    }

    /// Takes one frame.
    void Finger(TouchPhase phase, Vector2 position, int id = 0) {
        Input::Push(TouchEvent{id, phase, position});
        RunFrames();
    }

    void Tap(Vector2 position = kMiddle) {
        Finger(TouchPhase::Began, position);
        Finger(TouchPhase::Ended, position);
    }

    /// Over ten frames. A finger that rests before it lifts leaves no speed behind.
    void Drag(Vector2 from, Vector2 by, double restSeconds = 0.4) {
        Finger(TouchPhase::Began, from);
        for (int frame = 1; frame <= 10; ++frame) Finger(TouchPhase::Moved, from + by * (frame / 10.f));
        RunFor(restSeconds);
        Finger(TouchPhase::Ended, from + by);
    }

    Widget& root = MakeRoot();
};

}  // namespace zarn::test
