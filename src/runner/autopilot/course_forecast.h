#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace zarn::runner {

class ActionBasedPlatform;
class JumpPad;
class MissileSpawner;

/// Where the things around a runner will be over the next moments, frame by frame.
class CourseForecast {
public:
    static constexpr float kFrameTime = 0.05f;
    static constexpr int kFrames = 40;

    struct Frame {
        RigidPose pose;
        Bounds reach;  ///< Holds the feet of any runner that could touch it.
        bool present = true;
    };

    struct Thing {
        const Frame& At(int frame) const { return frames[frames.size() == 1 ? 0 : frame]; }
        /// How far it takes what stands at `point` between this frame and the next.
        Vector3 Carry(Vector3 point, int frame) const;

        Volume volume;
        std::vector<Frame> frames;  ///< Only one when it never changes.
        Vector3 beltVelocity;
        const JumpPad* pad = nullptr;
        bool hurts = false;
    };

    /// Takes stock of the loaded scene.
    CourseForecast();

    /// Without `foresight`, nothing is expected to vanish and nothing that hurts is seen.
    std::vector<Thing> Around(Vector3 position, bool foresight) const;

private:
    struct Fixture {
        Ref<Collider> collider;
        Ref<ActionBasedPlatform> platform;
        Ref<JumpPad> pad;
        float lowZ, highZ;
        bool hurts;
    };

    static Thing Follow(const Fixture& fixture, bool foresight);
    void AddMissiles(Vector3 position, std::vector<Thing>& things) const;

    std::vector<Fixture> fixtures_;
    std::vector<Ref<MissileSpawner>> cannons_;
};

}  // namespace zarn::runner
