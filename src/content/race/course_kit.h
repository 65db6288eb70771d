#pragma once

#include "content/race/course.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/random/random.h"
#include "runner/autopilot/course_route.h"
#include "runner/race/action_based_platform.h"

namespace zarn::content {

/// The parts that segments are made of, and a cursor at the middle of the near edge of the segment being built.
/// Courses run along +z. Every place given to the kit is relative to the cursor, and a floor's place is on its top.
class CourseKit {
public:
    static constexpr float kTrackWidth = 8;
    static constexpr float kFloorThickness = 1;

    CourseKit(const Course& course, GameObject& root);

    /// Moves the cursor to where the next segment begins.
    void Advance(Vector3 offset);
    Vector3 Cursor() const { return cursor_; }
    /// Holds every cursor so far.
    const Bounds& Extent() const { return extent_; }
    int NextSeed() { return 1 + seeds_.NextInt(1'000'000); }

    /// An object whose meshes are merged with all that never changes.
    GameObject& Fixed(std::string name, Vector3 at);
    /// An object that may move, hide or change its look.
    GameObject& Loose(std::string name, Vector3 at);
    runner::ActionBasedPlatform& Platform(std::string name, Vector3 at);
    void Decorate(Vector3 at, const Shape& shape);

    // These make an object a floor. `size` is along x and z.
    void Slab(GameObject& object, Vector2 size, Color color, Pattern pattern = Pattern::Checker) const;
    void Disc(GameObject& object, float radius, Color color) const;

    /// A fixed floor from `start` on, with the autopilot's route down its middle.
    void Deck(Vector3 start, float length, float width, bool rails, float rise = 0);
    /// A fixed round floor. It lies a little proud of any deck that it overlaps.
    void Plaza(Vector3 center, float radius);
    /// The leg that a floor stands on.
    void Pillar(Vector3 at, float radius = 0.7f);
    void Guide(Vector3 at, float leeway = 0);

    /// Makes a collider throw runners back. The tag picks the sound.
    static void MakeBouncy(Collider& collider, std::string_view tag, float bounciness);
    /// A bar along x, in the hazard colour and white.
    Shape StripedBar(float length, float radius) const;

    /// Merges the fixed meshes, once all is built.
    void Bake();

    const Theme theme;
    runner::CourseRoute& route;
    Vector3 spawnPoint;  ///< In the world.

private:
    void AddRails(GameObject& deck, Vector2 size) const;
    MaterialPtr Paving(Pattern pattern) const;

    GameObject& fixed_;
    GameObject& loose_;
    Random seeds_;
    Vector3 cursor_;
    Bounds extent_;
    mutable std::map<Pattern, MaterialPtr> pavings_;
};

/// Sets an action swinging `way` out and back, easing at both ends. `phase` is from 0 to 1 over the round trip.
/// Gives how far along the way it starts, which is where the caller must put the object.
Vector3 Swing(ActionCycle& action, Vector3 way, float secondsEachWay, float phase, float rest = 0);
/// Sets a platform shuttling from where it is.
void Shuttle(runner::ActionBasedPlatform& platform, Vector3 way, float secondsEachWay, float phase, float rest = 0);
void Spin(runner::ActionBasedPlatform& platform, Vector3 axis, float degreesPerSecond);

/// 1 for even numbers and -1 for odd ones.
inline float Alternate(int index) {
    return index % 2 == 0 ? 1 : -1;
}

/// The offset of one of `count` things that are centred on 0.
inline float Centered(int index, int count, float spacing) {
    return (index - (count - 1) / 2.f) * spacing;
}

}  // namespace zarn::content
