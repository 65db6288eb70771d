#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random_source.h"

namespace zarn::inline engine {
class BoxCollider;
}

namespace zarn::inline foundation {

/// The battle's dice, drawn from the engine's random source. Main thread only.
class RandomUtils {
public:
    /// Throws for an empty list.
    template <class List>
    static auto GetRandom(const List& list) {
        return ElementAt(list, RandomSource::Shared().Range(0, static_cast<int>(std::size(list))));
    }

    /// A value of [min, max]. `excluded` must be ascending, distinct and within the range; when it leaves nothing, the
    /// result is past `max`.
    static int GetRandomExcluding(int min, int max, std::span<const int> excluded);

    /// Throws when no element is left. An excluded element that the list doesn't hold rules out the first one instead.
    template <class T>
    static T GetRandomExcluding(const std::vector<T>& list, const std::vector<T>& excluded) {
        std::vector<int> indices;
        for (const T& element : excluded) {
            const auto found = std::ranges::find(list, element);
            indices.push_back(found == list.end() ? -1 : static_cast<int>(found - list.begin()));
        }
        std::ranges::sort(indices);
        return ElementAt(list, GetRandomExcluding(0, static_cast<int>(list.size()) - 1, indices));
    }

    template <class T>
    static T GetRandomExcluding(const std::vector<T>& list, const T& excluded) {
        return std::ranges::count(list, excluded) > 0 ? GetRandomExcluding(list, std::vector{excluded})
                                                      : GetRandom(list);
    }

    /// A point on the ground within `max` of `basePos`. It is the squared distance that has to reach `min`; where it
    /// can't, the last point tried is given.
    static Vector3 GetRandomPos(Vector3 basePos, float min, float max);
    static Vector3 GetRandomPosOnColliderSurface(const BoxCollider& collider, float borderOffset = 0);
    /// 2.3 gives 3 three times in ten, and otherwise 2.
    static int GetValueFromFloatRange(float value);
    static int GetRandomSign();
    /// In the x-y plane, uniform in distance rather than in area.
    static Vector3 GetRandomPointBetweenTwoCircles(float minRadius, float maxRadius);
    /// A point of the segment.
    static Vector3 GetRandomVector3Between(Vector3 min, Vector3 max);

private:
    [[noreturn]] static void ThrowNothingToChoose();

    template <class List>
    static auto ElementAt(const List& list, int index) {
        if (index >= std::ssize(list)) ThrowNothingToChoose();
        return *std::next(std::begin(list), index);
    }
};

}  // namespace zarn::inline foundation
