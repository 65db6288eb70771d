#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace zarn::content {

/// Turns its object about the vertical, on game time, so that a pause stops it.
class Orbit final : public Component {
public:
    explicit Orbit(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void Update() override { Node().Rotate({0, degreesPerSecond_ * Time::DeltaTime(), 0}); }

    float degreesPerSecond_;
};

}  // namespace zarn::content
