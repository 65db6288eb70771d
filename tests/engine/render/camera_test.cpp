/*
 * Places a camera and a target and checks projection, the choice of the main camera, and the
 * components that move objects: an orbit, a flat follower and a spline follower. Most tests set
 * positions, run frames and compare where things end up, while projection and spline placement are
 * read back at once without a frame.
 */
#include "engine/render/camera.h"

#include "engine/render/follow_camera_2d.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/spline.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

class CameraTest : public test::EngineFixture {
protected:
    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    GameObject& target = GameObject::Create("Target");
};

TEST_F(CameraTest, ScreenPointsAgreeWithTheProjectionAndRaysLeadBack) {
    eye.SetPosition({3, 12, -8});
    eye.SetLocalEulerAngles({50, -10, 0});
    // One right, two up and ten ahead of the eye, so its depth is 10 however the eye is turned.
    const Vector3 point = eye.TransformPoint({1, 2, 10});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 screen = camera.WorldToScreenPoint(point);
        const Vector4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4(point, 1);
        EXPECT_NEAR(screen.x, (clip.x / clip.w + 1) * 270, 0.01f);
        EXPECT_NEAR(screen.y, (clip.y / clip.w + 1) * 480, 0.01f);
        // On a 540 by 960 screen, a half height of 5 gives 480 + 480 * 2 / 5 = 672, and a 60
        // degree field of view gives 480 + 480 * 0.2 / tan(30) = 646.3.
        EXPECT_NEAR(screen.y, orthographic ? 672 : 646.3f, 0.1f);
        EXPECT_NEAR(screen.z, 10, 1e-4f);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneAndNeverATextures) {
    Camera& tagged = target.Add<Camera>();
    target.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    target.SetActive(false);
    EXPECT_EQ(Camera::Main(), &camera);
    // With the tagged camera inactive this was the last candidate, so Main() has nothing left and
    // returns null.
    camera.targetTexture = std::make_shared<RenderTexture>(8, 8);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AnOrbitTurnsByItsDeltasTrailsAStepAndJumpsWithATeleport) {
    auto& orbit = eye.Add<OrbitCamera>();
    orbit.SetTarget(&target);
    // Degrees a second for a delta of 1: a second of frames turns the yaw by about 90, and the
    // tolerance covers a frame's 1.5. The pitch gains 15 a frame and is held at its limit exactly.
    orbit.turnSpeed = {90, 900};
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        orbit.AddRotationDelta(1, -1);
    }
    EXPECT_NEAR(orbit.Yaw(), 90, 2);
    EXPECT_EQ(orbit.Pitch(), orbit.maxPitch);

    // How far the point the camera looks at is from the one it should look at.
    const auto lag = [&] {
        return Distance(eye.Position() + eye.Forward() * orbit.distance, target.Position() + orbit.targetOffset);
    };
    target.Translate({1, 0, 0});
    RunFrames();
    EXPECT_GT(lag(), 0.5f);
    // A jump of about 54 units is taken as a teleport, so the camera follows at once and the lag
    // left by the small step goes too.
    target.Translate({50, 20, 0});
    RunFrames();
    EXPECT_LT(lag(), 1e-3f);
}

TEST_F(CameraTest, TheFlatFollowerSettlesAtItsOffsetAndKeepsItsHeight) {
    eye.SetPosition({0, 15, 0});
    target.SetPosition({4, 1, 20});
    // The offset is in x and z: 20 - 11 = 9, while y stays at the eye's 15.
    eye.Add<FollowCamera2D>().AddTarget(target, 1, 1, 0, {0, -11});
    RunFor(2);
    target.Destroy();
    RunFrames();
    EXPECT_LT(Distance(eye.Position(), {4, 15, 9}), 0.01f);
}

TEST_F(CameraTest, AFollowerIsPlacedByDistanceAlongASpline) {
    // The spline belongs to the eye, so its points are raised by 5.
    eye.SetPosition({0, 5, 0});
    auto& follower =
        target.Add<SplineFollower>(&eye.Add<Spline>(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}));
    // Half of the length of 10 is x = 5, whereas halfway by points would be x = 4.
    follower.SetPosition(0.5f);
    EXPECT_LT(Distance(target.Position(), {5, 5, 0}), 1e-3f);
    follower.mode = SplineFollower::Mode::WorldUnits;
    // Distances off either end are held to it: -1 gives 0 and 99 gives 10.
    for (const auto& [distance, x] : {std::pair{-1.f, 0.f}, {7.f, 7.f}, {99.f, 10.f}}) {
        follower.SetPosition(distance);
        EXPECT_NEAR(target.Position().x, x, 1e-3f);
    }
}

}  // namespace
}  // namespace zarn
